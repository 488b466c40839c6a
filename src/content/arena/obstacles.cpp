/*
 * Builds the pieces that event layouts are made of, and the lines and rings that repeat them. Each
 * piece goes through AddSolid for its object, tag and box collider and then gets its mesh; only
 * cones also get a rigid body. Lines and rings ask IsOnTheGrid about each spot before they place
 * anything.
 */
#include "content/arena/obstacles.h"

#include "content/kit/kit.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace gravlin::arena {
namespace {

// The mesh, the collider and the spacing in BarrierLine all rest on this length.
constexpr float kBarrierLength = 2;  ///< m
constexpr float kBarrierHeight = 0.82f;
constexpr float kConeMass = 4;  ///< kg

void Barrier(MeshBuilder& mesh) {
    const std::vector<Vec2> profile{
        {-0.3f, 0},    {-0.2f, 0.08f}, {-0.09f, 0.3f}, {-0.08f, kBarrierHeight}, {0.08f, kBarrierHeight},
        {0.09f, 0.3f}, {0.2f, 0.08f},  {0.3f, 0}};
    // The quarter turn lays the extrusion along x. The mesh is 4 cm shorter than the collider, so
    // joints show between barriers whose colliders meet.
    mesh.Flat().Paint(palette::kConcrete).At({0, 0, 0}, {0, 90, 0}).Extrude(profile, kBarrierLength - 0.04f);
    mesh.Paint(palette::kRed).At({-0.5f, 0.55f, 0}, {0, 0, 0}).Box({0.9f, 0.2f, 0.2f});
}

SceneObject& AddSolid(SceneObject& layout, std::string name, std::string tag, Pose pose, Vec3 size) {
    SceneObject& piece = layout.AddChild(std::move(name), pose.position, pose.rotation);
    piece.SetTag(std::move(tag));
    piece.Add<BoxCollider>([&](BoxCollider& box) {
        box.size = size;
        // A piece's origin is on the ground, so the box is raised by half its height: a 1.1 m tyre
        // stack has its centre at 0.55.
        box.center = {0, size.y / 2, 0};
    });
    return piece;
}

}  // namespace

void AddCone(SceneObject& layout, Vec3 spot) {
    SceneObject& cone = AddSolid(layout, "Cone", "Cone", {spot, {}}, kit::kConeSize);
    cone.Add<RigidBody>().mass = kConeMass;
    kit::Show(cone, "Arena/Cone", kit::Cone);
}

void AddDrum(SceneObject& layout, Vec3 spot) {
    SceneObject& drum = AddSolid(layout, "Drum", "Barrier", {spot, {}}, kit::kDrumSize);
    kit::Show(drum, "Arena/Drum", [](MeshBuilder& mesh) { kit::Drum(mesh, palette::kYellow); });
}

void AddTyreStack(SceneObject& layout, Vec3 spot) {
    SceneObject& stack = AddSolid(layout, "TyreStack", "Wall", {spot, {}}, {0.8f, 1.1f, 0.8f});
    kit::Show(stack, "Arena/TyreStack", [](MeshBuilder& mesh) { kit::TyreStack(mesh, 4, palette::kChalk); });
}

void AddBarrier(SceneObject& layout, Pose pose) {
    SceneObject& barrier = AddSolid(layout, "Barrier", "Barrier", pose, {kBarrierLength, kBarrierHeight, 0.6f});
    kit::Show(barrier, "Arena/Barrier", Barrier);
}

void ConeLine(SceneObject& layout, Vec3 from, Vec3 to, float spacing) {
    // This counts the steps, not the cones, and spacing is only a target: 100 m at 6 m gives 17
    // steps of 5.88 m and 18 cones. At least one step keeps the division below valid.
    const int count = std::max(1, RoundToInt(Distance(from, to) / spacing));
    for (int i = 0; i <= count; ++i) {
        const Vec3 spot = glm::mix(from, to, static_cast<float>(i) / count);
        if (!IsOnTheGrid(spot)) AddCone(layout, spot);
    }
}

void ConeRing(SceneObject& layout, Vec3 centre, float radius, int count) {
    for (int i = 0; i < count; ++i) {
        const Vec3 spot = centre + Yaw(360.0f * i / count) * kForward * radius;
        if (!IsOnTheGrid(spot)) AddCone(layout, spot);
    }
}

void BarrierLine(SceneObject& layout, Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    const int count = std::max(1, RoundToInt(Length(along) / kBarrierLength));
    // The horizontal normal of the line becomes the barrier's forward, which leaves its length
    // along the line. The two points must differ, or there is no direction to take.
    const Quat facing = Facing(Cross(kUp, along));
    for (int i = 0; i < count; ++i) {
        // Pieces are placed by their centres, hence the half: a 20 m line has them at 1, 3, 5 and
        // so on to 19 m.
        const Vec3 spot = from + along * ((i + 0.5f) / count);
        if (!IsOnTheGrid(spot)) AddBarrier(layout, {spot, facing});
    }
}

bool IsOnTheGrid(Vec3 spot) {
    // Height is ignored and the bounds are exclusive, so a spot at exactly z = -34 is allowed.
    // Only the origin is tested, not the piece's extent.
    return spot.z < -34 && spot.z > -56 && spot.x > -44 && spot.x < 50;
}

}  // namespace gravlin::arena
