#include "content/arena/arena_pieces.h"
#include "content/arena/arena_plan.h"
#include "content/kit/kit.h"
#include "platform/physics/collider.h"

namespace gravlin::arena {
namespace {

constexpr float kSegmentLength = 4;  ///< short, because a near miss is measured to a segment's origin
constexpr float kTyresPerSegment = 4;
constexpr float kStackHeight = 1.05f;
/// Far taller and thicker than the tyres, so that nothing is thrown over or driven through. The hard cores of two
/// neighbours, which lie the tyres' give in from each face, still overlap.
constexpr Vec3 kWallColliderSize{kSegmentLength + 0.4f + 2 * kTyreWallGive, 12, 2};

/// White takes the renderer's tint; rubber is too dark to show it.
void TyreSegment(MeshBuilder& mesh) {
    for (float i = 0.5f; i < kTyresPerSegment; ++i) {
        mesh.At({i - kSegmentLength / 2, 0, -0.5f}, {}, {1.35f, 1.4f, 1.35f});
        kit::TyreStack(mesh, 3, kWhite);
    }
}

void FarTyreSegment(MeshBuilder& mesh) {
    const Color bands[] = {kWhite, palette::kRubber, kWhite};
    const float band = kStackHeight / std::size(bands);
    for (size_t i = 0; i < std::size(bands); ++i) {
        const float x = kSegmentLength / 2, low = band * i, high = low + band;
        mesh.Paint(bands[i]).Quad({x, low, 0}, {x, high, 0}, {-x, high, 0}, {-x, low, 0});
    }
    mesh.Paint(palette::kSteel).At({0, kStackHeight / 2, -0.52f}).Box({kSegmentLength, kStackHeight, 1});
}

void AddWallSegment(SceneObject& walls, Pose pose) {
    const Color tint = walls.Children().size() % 2 == 0 ? palette::kRed : palette::kChalk;
    SceneObject& segment = walls.AddChild("TyreWall", pose.position, pose.rotation);
    segment.SetTag("Wall");
    // The collider stands far above the tyres, in front of the boards that a player may click.
    segment.layer = kPointerThroughLayer;
    segment.Add<BoxCollider>([](BoxCollider& box) {
        box.size = kWallColliderSize;
        box.center = {0, kWallColliderSize.y / 2 - 1, -kWallColliderSize.z / 2};
        box.friction = 0.05f;
        box.give = kTyreWallGive;
    });
    if (MeshRenderer* tyres = kit::Show(segment, "Arena/TyreWall", TyreSegment)) {
        tyres->tint = tint;
        tyres->farMesh = kit::SharedMesh("Arena/TyreWallFar", FarTyreSegment);
        tyres->farDistance = 50;
    }
}

/// The lane from the pitch out through the east gate, turned by `side`.
void AddGateLane(SceneObject& walls, Quat side, bool open) {
    const auto add = [&](Vec3 position, float yaw) { AddWallSegment(walls, {side * position, side * Yaw(yaw)}); };
    const float half = kSegmentLength / 2;
    for (float x = kPitchHalfSize.x + half + 0.5f; x < kGroundsHalfSize.x; x += kSegmentLength) {
        add({x, 0, kGateHalfWidth}, 180);
        add({x, 0, -kGateHalfWidth}, 0);
    }
    if (open) return;
    for (float z = half - kGateHalfWidth; z < kGateHalfWidth; z += kSegmentLength) add({kPitchHalfSize.x, 0, z}, -90);
}

void AddSlab(SceneObject& arena, std::string name, Vec3 centre, Vec3 size) {
    arena.AddChild(std::move(name), centre).Add<BoxCollider>([&](BoxCollider& box) { box.size = size; });
}

constexpr float kBoundaryHeight = 2.6f;  ///< m; higher than any car, low enough to see the town over
constexpr float kBoundaryThickness = 2;  ///< m, so that nothing fast goes through
constexpr float kBoundaryPostPitch = 6;  ///< m between the posts along it
constexpr float kBoundaryFooting = 1;    ///< m below the ground

/// A block wall `length` long along x, centred, standing on y = 0: concrete between posts, with a painted band and
/// a coping, the same from both sides.
void BoundaryWall(MeshBuilder& mesh, float length) {
    mesh.Flat()
        .Paint(palette::kConcrete)
        .At({0, kBoundaryHeight / 2, 0})
        .Box({length, kBoundaryHeight, kBoundaryThickness});
    mesh.Paint(palette::kRed).At({0, 0.35f, 0}).Box({length, 0.5f, kBoundaryThickness + 0.04f});
    mesh.Paint(palette::kChalk)
        .At({0, kBoundaryHeight + 0.06f, 0})
        .Box({length + 0.2f, 0.12f, kBoundaryThickness + 0.2f});
    const float postWidth = 0.5f, run = length - postWidth;
    const int gaps = std::max(1, static_cast<int>(run / kBoundaryPostPitch));
    for (int post = 0; post <= gaps; ++post) {
        mesh.At({post * run / gaps - run / 2, kBoundaryHeight / 2, 0})
            .Box({postWidth, kBoundaryHeight, kBoundaryThickness + 0.16f});
    }
}

/// A stretch of the boundary, `length` long and turned `yaw` from running along x; drawn as it stands.
void AddBoundary(SceneObject& arena, Vec3 foot, float length, float yaw) {
    SceneObject& wall = arena.AddChild("OuterWall", foot, Yaw(yaw));
    wall.Add<BoxCollider>([&](BoxCollider& box) {
        box.size = {length, kBoundaryHeight + kBoundaryFooting, kBoundaryThickness};
        box.center = {0, (kBoundaryHeight - kBoundaryFooting) / 2, 0};
    });
    kit::Show(wall, fmt::format("Arena/OuterWall{:.0f}", length),
              [&](MeshBuilder& mesh) { BoundaryWall(mesh, length); });
}

/// Where the grounds end, with a gap at each gate. It keeps the town's traffic out from under the stands.
void AddOuterWalls(SceneObject& arena) {
    const Vec2 half = kGroundsHalfSize;
    // The ends stop short of the sides, which run the whole width.
    const float wing = half.y - kGateHalfWidth - 1 - kBoundaryThickness;
    for (const float side : {-1.0f, 1.0f}) {
        AddBoundary(arena, {0, 0, side * (half.y - kBoundaryThickness / 2)}, 2 * half.x, 0);
        for (const float end : {-1.0f, 1.0f}) {
            const Vec3 foot{side * (half.x - kBoundaryThickness / 2), 0,
                            end * (half.y - kBoundaryThickness - wing / 2)};
            AddBoundary(arena, foot, wing, 90);
        }
    }
}

}  // namespace

void AddEnclosure(SceneObject& arena, bool gatesOpen) {
    AddSlab(arena, "Floor", {0, -2, 0}, {2 * kGroundsHalfSize.x, 4, 2 * kGroundsHalfSize.y});
    AddOuterWalls(arena);
    SceneObject& walls = arena.AddChild("TyreWalls");
    for (const Pose& pose : AlongEdge(kSegmentLength)) AddWallSegment(walls, pose);
    AddGateLane(walls, Yaw(0), gatesOpen);
    AddGateLane(walls, Yaw(180), gatesOpen);
}

}  // namespace gravlin::arena
