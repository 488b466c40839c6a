/*
 * Builds the ground the lessons are driven on: tarmac apron, road loop, hill, fence, trees and the
 * scenery beyond. Loop gives the road's line at any offset, and surface, paint, kerbs and trees
 * are all derived from it; HillHeight and the hill's models share one profile. What is seen and
 * what is solid are mostly made apart, with plain boxes for ground, fence and trunks. OnGround and
 * AddKerb are also used to place the courses.
 */
#include "content/school/showgrounds.h"

#include "content/kit/kit.h"
#include "driving_school/volumes/driving_hazards.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"

namespace gravlin::school {
namespace {

constexpr Vec2 kLoopCornerCentre{54, 34};
constexpr float kLoopRadius = 16;  ///< m, of the centre line
constexpr float kLaneWidth = 5;
constexpr Vec2 kApronSize{112, 78};
constexpr Vec2 kFenceReach{100, 80};
constexpr float kGrassDepth = 0.04f;  ///< m below the tarmac

Vec3 Level(Vec2 place, float height = 0) {
    return {place.x, height, place.y};
}

// The profile's points are pairs of z and height, in rising order of z. The first segment that
// ends at or after the place is interpolated: between (0, 0) and (10, 2), a z of 5 gives 1. Beside
// the hill or past its last point the ground is at 0.
float HillHeight(Vec2 place) {
    if (std::abs(place.x - kHillX) > kHillWidth / 2) return 0;
    for (size_t i = 1; i < std::size(kHillProfile); ++i) {
        const Vec2 from = kHillProfile[i - 1], to = kHillProfile[i];
        if (place.y <= to.x) return Lerp(from.y, to.y, Progress(from.x, to.x, place.y));
    }
    return 0;
}

/// The road loop, clockwise from above and closed, `outward` of its centre line; points are at most 6 m apart.
std::vector<Vec2> Loop(float outward) {
    // The first corner is listed again at the end, so the last straight has a corner to run to.
    constexpr Vec2 kCorners[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    const auto point = [&](int corner, float degrees) {
        // Corner 0 starts at -90 degrees, pointing to -x, and a quarter turn brings it to +z. On
        // the centre line that is an arc from (-70, 34) to (-54, 50).
        const float angle = Radians(90.0f * (corner - 1) + degrees);
        return kCorners[corner] * kLoopCornerCentre + Vec2{std::sin(angle), std::cos(angle)} * (kLoopRadius + outward);
    };
    std::vector<Vec2> points;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step < 8; ++step) points.push_back(point(corner, step * 90.0f / 8));
        // The straights along x are 108 m long and those along z 68 m, so 18 and 12 steps give
        // pieces of 6 m and about 5.7 m. The counts don't depend on the offset, so two loops
        // always pair up point by point, which AddRibbon needs.
        const int steps = corner % 2 == 0 ? 18 : 12;
        for (int step = 0; step < steps; ++step)
            points.push_back(Lerp(point(corner, 90), point(corner + 1, 0), 1.0f * step / steps));
    }
    // Repeating the first point closes the loop, so users can walk from i to i + 1 without
    // wrapping round.
    points.push_back(points.front());
    return points;
}

// Fills the strip between two offsets with one quad for each piece of the loop. A stride of 2
// leaves out every other piece and so makes dashes; the loop has 92 pieces, an even number, so the
// rhythm also holds where its ends meet.
void AddRibbon(MeshBuilder& mesh, float inner, float outer, float height, size_t stride = 1) {
    const std::vector<Vec2> in = Loop(inner), out = Loop(outer);
    for (size_t i = 0; i + 1 < in.size(); i += stride)
        mesh.Quad(Level(out[i], height), Level(out[i + 1], height), Level(in[i + 1], height), Level(in[i], height));
}

// A solid box with nothing to see, centred on the given point in the parent's space.
void AddBlock(SceneObject& root, std::string name, Vec3 centre, Vec3 size) {
    root.AddChild(std::move(name), centre).Add<BoxCollider>().size = size;
}

/// Tarmac and grass take their grain from where they lie, whatever shape made them.
void ShowGround(SceneObject& root, std::string name, const kit::Model& model, std::shared_ptr<Material> material) {
    // Place and SharedMesh get the same key, so the uvs rewritten below belong to the mesh just
    // placed. Without a renderer there is nothing to adjust.
    auto* renderer = kit::Place(root, name, "School/" + name, model, std::move(material)).Get<MeshRenderer>();
    if (!renderer) return;
    Mesh& mesh = *kit::SharedMesh("School/" + name, model);
    // A vertex at x 10 and z -42 gets the uv (10, -42), so the grain runs on unbroken from apron
    // to road.
    for (size_t i = 0; i < mesh.positions.size(); ++i) mesh.uvs[i] = {mesh.positions[i].x, mesh.positions[i].z};
    renderer->castsShadow = false;
}

void ModelTarmac(MeshBuilder& mesh) {
    mesh.Floor(kApronSize);
    // Bridges the gap between the apron, which ends at z -39, and the road, whose inner edge is at
    // z -45. The width of 24 m matches the opening that AddRoadKerbs leaves.
    mesh.At({kHillX, 0, -42}).Floor({24, 6});
    AddRibbon(mesh, -kLaneWidth, kLaneWidth, 0);
}

void ModelRoadPaint(MeshBuilder& mesh) {
    mesh.Paint(palette::kChalk);
    // The paint lies 12 mm above the tarmac, and the stride of 2 turns the centre line into
    // dashes.
    AddRibbon(mesh, -0.08f, 0.08f, 0.012f, 2);
    // The stop line: it crosses the outer lane from z 50.2 to 54.8, close to the stop sign at x
    // -20.
    mesh.At({-20.6f, 0.012f, 52.5f}).Floor({0.5f, 4.6f});
    // Nine stripes with centres from x 65.8 to 74.2, which covers the road's width of 65 to 75 on
    // its right-hand side.
    for (int stripe = 0; stripe < 9; ++stripe) mesh.At({65.8f + 1.05f * stripe, 0.012f, 1.5f}).Floor({0.55f, 3.2f});
    mesh.Paint(palette::kYellow);
    AddRibbon(mesh, kLaneWidth - 0.45f, kLaneWidth - 0.33f, 0.012f);
}

void AddRoadKerbs(SceneObject& root) {
    for (const float side : {-1.0f, 1.0f}) {
        // Kerbs are 0.3 m wide, so shifting them by half of that puts their near face on the edge
        // of the lane.
        const std::vector<Vec2> edge = Loop(side * (kLaneWidth + 0.15f));
        for (size_t i = 0; i + 1 < edge.size(); ++i) {
            const Vec2 middle = (edge[i] + edge[i + 1]) / 2.0f;
            // Leaves the inner kerb open where the apron joins the road, 12 m to either side of
            // the hill's x. A piece is judged by its middle, so the opening can be off by up to
            // half a piece, 3 m, at each end.
            const bool isApronEntrance = side < 0 && middle.y < 0 && std::abs(middle.x - kHillX) < 12;
            if (!isApronEntrance) AddKerb(root, edge[i], edge[i + 1], false);
        }
    }
}

void ModelHillRoad(MeshBuilder& mesh) {
    constexpr float kLeft = kHillX - kHillWidth / 2, kRightEdge = kHillX + kHillWidth / 2;
    for (size_t i = 1; i < std::size(kHillProfile); ++i) {
        const Vec2 from = kHillProfile[i - 1], to = kHillProfile[i];
        mesh.Quad({kLeft, from.y, from.x}, {kLeft, to.y, to.x}, {kRightEdge, to.y, to.x}, {kRightEdge, from.y, from.x});
    }
}

// The outline is the hill seen from the side: two corners at ground level, then the profile raised
// by the parapet. The quarter turn lays the outline's x along the world's z.
void ModelHillWalls(MeshBuilder& mesh) {
    constexpr float kParapet = 0.7f;
    std::vector<Vec2> outline{{std::rbegin(kHillProfile)->x, 0}, {kHillProfile[0].x, 0}};
    for (const Vec2& point : kHillProfile) outline.push_back(point + Vec2{0, kParapet});
    mesh.Paint(palette::kCream).Flat();
    // The shift of 0.2 is half the wall's thickness, so the walls stand beside the road and don't
    // narrow it.
    for (const float side : {-1.0f, 1.0f})
        mesh.At({kHillX + side * (kHillWidth / 2 + 0.2f), 0, 0}, {0, -90, 0}).Extrude(outline, 0.4f);
}

void AddHill(SceneObject& root) {
    ShowGround(root, "HillRoad", ModelHillRoad, kit::materials::Tarmac());
    kit::Place(root, "HillWalls", "School/HillWalls", ModelHillWalls);
    // The collider's mesh comes from the same two models as the visible hill, so a change to the
    // profile or the parapet reaches both.
    MeshBuilder solid;
    ModelHillRoad(solid);
    ModelHillWalls(solid);
    const std::shared_ptr<Mesh> shape = solid.Build();
    root.AddChild("Hill").Add<MeshCollider>().SetMesh(shape->positions, shape->indices);
}

// The front faces -z, with columns at z -7 and the door and windows on the wall at z -5. The
// roof's eaves reach 7.5, just past the columns.
void ModelPavilion(MeshBuilder& mesh, Color wall, Color roof) {
    mesh.Flat().Paint(wall).At({0, 2.2f, 0}).Box({26, 4.4f, 10}, 0.1f);
    mesh.Paint(roof).At({0, 4.4f, 0}, {0, 90, 0}).Extrude({{-7.5f, -0.3f}, {0, 2.6f}, {7.5f, -0.3f}}, 28);
    for (int bay = -3; bay <= 3; ++bay) {
        mesh.Paint(palette::kChalk).At({bay * 4.2f, 0, -7}).Cylinder(0.14f, 4.2f, 6);
        // The middle one of seven bays is the door; it is 2.8 m high and centred at 1.4, so it
        // stands on the ground.
        const bool isDoor = bay == 0;
        mesh.Paint(isDoor ? roof : palette::kGlass)
            .At({bay * 3.4f, isDoor ? 1.4f : 2.3f, -5})
            .Box({2, isDoor ? 2.8f : 1.5f, 0.12f});
    }
}

void ModelStopSign(MeshBuilder& mesh) {
    mesh.Paint(palette::kSteel).Cylinder(0.05f, 2.6f, 6);
    // The plates are eight-sided cylinders tipped to face -x, towards traffic going clockwise. The
    // 22.5 degrees, half of one side's 45, bring a flat edge to the top. Each layer sits 3 cm in
    // front of the last, so red shows on chalk and the bar on red.
    mesh.Flat().Paint(palette::kChalk).At({-0.06f, 2.6f, 0}, {22.5f, 0, 90}).Cylinder(0.62f, 0.03f, 8);
    mesh.Paint(palette::kRed).At({-0.09f, 2.6f, 0}, {22.5f, 0, 90}).Cylinder(0.55f, 0.02f, 8);
    mesh.Paint(palette::kChalk).At({-0.12f, 2.6f, 0}).Box({0.02f, 0.16f, 0.7f});
}

void ModelSurroundings(MeshBuilder& mesh) {
    mesh.At({-40, 0, 92}).Group([&] { ModelPavilion(mesh, palette::kCream, palette::kGreen); });
    mesh.At({0, 0, 94}).Group([&] { ModelPavilion(mesh, palette::kChalk, palette::kBlue); });
    mesh.At({42, 0, 92}).Group([&] { ModelPavilion(mesh, palette::kSand, palette::kRust); });
    mesh.At({112, 0, 0}, {0, 90, 0}).Group([&] { ModelPavilion(mesh, palette::kCream, palette::kRed); });
    mesh.At({-20, 0, 56.5f}).Group([&] { ModelStopSign(mesh); });
    Random random(11);
    for (int hill = 0; hill < 12; ++hill) {
        // The hills stand 30 degrees apart, give or take 9, so neighbours keep at least 12 degrees
        // between them. At most 760 m away, their centres stay well within the grass, which
        // reaches 1200 m.
        const Vec3 place = Yaw(30.0f * hill + random.Range(-9, 9)) * kForward * random.Range(520, 760);
        kit::GraniteHill(mesh.At(place), random.Range(110, 190), random.Range(40, 95), hill);
    }
}

void AddFence(SceneObject& root) {
    for (int side = 0; side < 4; ++side) {
        // Each side is built along its own x and then turned, so the half-length and the distance
        // from the middle trade places on every second side.
        const Vec2 reach = side % 2 == 0 ? kFenceReach : Vec2{kFenceReach.y, kFenceReach.x};
        const auto model = [reach](MeshBuilder& mesh) {
            mesh.Flat().Paint(palette::kChalk);
            // Stops short of the far end, because the next side's first post stands on that
            // corner.
            for (float x = -reach.x; x < reach.x; x += 4) mesh.At({x, 0.65f, 0}).Box({0.16f, 1.3f, 0.16f});
            for (const float height : {0.55f, 1.1f}) mesh.At({0, height, 0}).Box({2 * reach.x, 0.14f, 0.06f});
        };
        const Quat turn = Yaw(90.0f * side);
        SceneObject& fence = kit::Place(root, "Fence", "", model, nullptr, {turn * kForward * reach.y, turn});
        // The solid wall reaches from the fence 2 m outwards and is 8 m high, far taller than what
        // is seen. The extra 4 m of length closes the corners.
        AddBlock(fence, "FenceWall", {0, 4, 1}, {2 * reach.x + 4, 8, 2});
    }
}

void AddTrees(SceneObject& root) {
    Random random(5);
    // Fourteen metres outside the centre line, with up to 3 m of scatter, keeps the trees between
    // the outer kerb and the fence.
    for (const Vec2& roadside : Loop(14)) {
        if (!random.Chance(0.55f)) continue;
        const int kind = random.Int(0, 6);
        const auto model = [kind](MeshBuilder& mesh) {
            kind % 2 == 0 ? kit::Jacaranda(mesh, kind) : kit::Msasa(mesh, kind);
        };
        const Pose pose{Level(roadside + random.InsideCircle() * 3.0f), Yaw(random.Range(0, 360))};
        // Trees of one kind share a mesh through the key. The trunk's box is 2 m high and centred
        // 1 m up, so it stands on the ground.
        AddBlock(kit::Place(root, "Tree", "School/Tree" + std::to_string(kind), model, nullptr, pose), "Trunk", kUp,
                 {0.5f, 2, 0.5f});
    }
}

}  // namespace

// The slope is measured over half a metre along z, the one direction in which the hill rises: a
// rise of 0.05 m there is a gradient of 10 percent. The yaw is applied within the tilted frame, so
// a turned box still lies flat on the slope. On level ground just the yaw remains.
Pose OnGround(Vec2 place, float yaw) {
    constexpr Vec2 kAlongHill{0, 0.25f};
    const float rise = HillHeight(place + kAlongHill) - HillHeight(place - kAlongHill);
    return {Level(place, HillHeight(place)), Facing({0, rise, 2 * kAlongHill.y}) * Yaw(yaw)};
}

void AddKerb(SceneObject& root, Vec2 start, Vec2 end, bool instantFail) {
    const float length = Distance(start, end);
    const auto model = [length](MeshBuilder& mesh) {
        // The count is always even and at least two, so a kerb begins with chalk and ends with
        // charcoal, and the pattern carries on into the next piece. A 5 m kerb gets four stones of
        // 1.25 m.
        const int stones = 2 * std::max(1, RoundToInt(length / 2.4f));
        for (int stone = 0; stone < stones; ++stone)
            mesh.Flat()
                .Paint(stone % 2 == 0 ? palette::kChalk : palette::kCharcoal)
                .At({0, 0.05f, length * ((stone + 0.5f) / stones - 0.5f)})
                .Box({0.3f, 0.2f, length / stones});
    };
    // Start and end must differ, as the kerb's direction comes from them. It lies at height 0 and
    // doesn't follow the hill.
    const Pose pose{Level((start + end) / 2.0f), Facing(Level(end - start))};
    // The key is the length in whole centimetres, so kerbs of equal length share one mesh.
    SceneObject& kerb =
        kit::Place(root, "Kerb", "School/Kerb" + std::to_string(RoundToInt(length * 100)), model, nullptr, pose);
    auto& contact = kerb.Add<BoxCollider>();
    // A trigger, so a car rolls over the kerb and the contact is noticed without a bump.
    contact.isTrigger = true;
    contact.size = {0.2f, 2, length};
    auto& curb = kerb.Add<DrivingSchool::DrivingCurb>();
    curb.instantFail = instantFail;
    curb.debugLabel = instantFail ? "bay kerb" : "road kerb";
}

void BuildShowgrounds(SceneObject& root) {
    SceneObject& sun = root.AddChild("Sun", {}, FromEuler(42, 35, 0));
    sun.SetTag("Sun");
    sun.Add<Light>().type = LightType::Sun;

    // The top of this box is at height 0, and it reaches 10 m past the fence on every side.
    AddBlock(root, "Ground", {0, -1, 0}, {2 * kFenceReach.x + 20, 2, 2 * kFenceReach.y + 20});
    ShowGround(
        root, "Grass",
        [](MeshBuilder& mesh) {
            // Drawn slightly below the tarmac so that the two surfaces don't flicker through each
            // other; wheels still meet the solid ground at 0.
            mesh.At({0, -kGrassDepth, 0}).Floor({2400, 2400});
        },
        kit::materials::Grass());
    ShowGround(root, "Tarmac", ModelTarmac, kit::materials::Tarmac());
    ShowGround(root, "RoadPaint", ModelRoadPaint, MakeMaterial({.decalLayer = 1}));
    AddRoadKerbs(root);
    AddHill(root);
    AddFence(root);
    AddTrees(root);
    kit::Place(root, "Surroundings", "School/Surroundings", ModelSurroundings);
}

}  // namespace gravlin::school
