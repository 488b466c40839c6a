/*
 * Lays the football pitch and the maize fields as low swellings in the ground, and sows grass
 * along the roads. A patch is meshed first, then coloured vertex by vertex, then painted or
 * planted, and its bounds join the town's list of taken ground. Headless runs still lay the
 * patches but plant no maize. The verges read the roads and the street plan side by side, so both
 * must be filled, in the same order, before GrowVerges is called.
 */
#include "content/town/models/pieces.h"
#include "content/town/town_parts.h"
#include "platform/application.h"
#include "platform/physics/collider.h"
#include "platform/scene/resources.h"
#include "world/foliage/foliage_scatter.h"
#include "world/terrain/bezier_patch.h"
#include "world/terrain/terrain_paint_tool.h"

namespace gravlin::town {
namespace {

using roads::TerrainPaintMode;

constexpr Color kGrassy{0, 1, 0.25f, 0}, kBare{0, 0.15f, 1, 0};

/// A patch that swells a hand's breadth out of the open ground, with `cover` giving way to the ground's at its rim.
roads::BezierPatch& LayPatch(Town& town, const char* name, Vec3 centre, Vec2 size, Color cover) {
    constexpr float kCell = 3.5f;  // m
    auto& patch = town.world.AddChild(name, centre + kUp * (kGroundLevel + 0.01f)).Add<roads::BezierPatch>();
    patch.width = size.x;
    patch.depth = size.y;
    // Cells come out near 3.5 m: the 80 by 48 m pitch gets 23 by 14 segments.
    patch.segmentsX = RoundToInt(size.x / kCell);
    patch.segmentsZ = RoundToInt(size.y / kCell);
    patch.corner11 = {size.x / 2, 0, size.y / 2};
    patch.corner01 = {-size.x / 2, 0, size.y / 2};
    patch.corner00 = -patch.corner11;
    patch.corner10 = -patch.corner01;
    patch.heightProfile = Curve::EaseInOut(0, 0, 0.4f, 1);
    patch.heightScale = 0.15f;
    patch.patchMaterial = VeldMaterial();
    patch.useWorldSpaceUVs = false;
    patch.GenerateMesh();
    town.takenGround.push_back(patch.GetPatchBounds());

    MeshRenderer& renderer = *patch.Object().Get<MeshRenderer>();
    renderer.castsShadow = false;
    Mesh& mesh = *renderer.mesh;
    // One colour is pushed for each vertex in turn, so this must follow GenerateMesh. Vertices
    // less than a millimetre above the patch's base count as rim and take the colour of the open
    // ground at that spot, which hides the seam.
    for (size_t i = 0; i < mesh.VertexCount(); ++i) {
        const bool onRim = mesh.positions[i].y < 0.001f;
        mesh.colors.push_back(onRim ? GroundCoverAt(centre + mesh.positions[i]) : cover);
    }
    return patch;
}

/// Worn bare in the goal mouths and at the centre spot.
void LayFootballPitch(Town& town) {
    constexpr Vec3 kCentre{-77, 0, 165};
    auto& brush = LayPatch(town, "FootballPitch", kCentre, {80, 48}, kGrassy).Object().Add<roads::TerrainPaintTool>();
    brush.brushRadius = 9;
    // The outer marks lie 31 m from the centre, so with a 9 m brush they just reach the ends of
    // the 80 m pitch.
    for (const float x : {-31, 0, 31})
        for (const auto mode : {TerrainPaintMode::SplatDirt, TerrainPaintMode::SplatGrass})
            brush.PaintSplat(kCentre + kRight * x, mode, kBare, 1);
}

void SowMaize(Town& town, Vec3 centre, Vec2 size) {
    roads::BezierPatch& field = LayPatch(town, "MaizeField", centre, size, kBare);
    if (Application::IsHeadless()) return;
    field.enableFoliage = true;
    field.foliageLayers = {{.layerName = "Maize",
                            .prefabs = {Resources::Load<ObjectTemplate>("Props/maize")},
                            .density = 1,
                            .instancesPerMeter = 0.5f}};
    SceneObject& crop = field.Object().AddChild("Crop");
    field.ScatterFoliage(&crop);
    auto& hoe = field.Object().Add<roads::TerrainPaintTool>();
    // Clears a way through the crop along u = 0.5. It has to come after the scatter, which plants
    // what it removes, and before the combine, so that only the plants left standing are merged.
    for (float v = 0; v <= 1; v += 0.1f) hoe.EraseFoliage(field.GetPointOnPatch(0.5f, v));
    roads::MorvendaTerrainGenerator::BatchCombineFoliage(&crop);
}

}  // namespace

void LayFields(Town& town) {
    LayFootballPitch(town);
    SowMaize(town, {300, 0, -30}, {36, 22});
    SowMaize(town, {-280, 0, -45}, {20, 36});
    SowMaize(town, {80, 0, 283}, {44, 22});
}

void GrowVerges(const Town& town) {
    for (const Road& road : town.roads) {
        // The road's position in the vector is also the index of its street in the plan.
        const Street& street = town.plan.streets[&road - town.roads.data()];
        if (!road.ribbon || town.plan.junctions[street.from].IsArenaGate()) continue;
        // A junction's tarmac runs past the ends of the verges, so the grass is sown on a copy of the road between
        // them.
        SceneObject& verge = road.data.Object().AddChild("Verge");
        auto& line = verge.Add<roads::MorvendaSpline>();
        const float margin = town.plan.junctions[street.from].radius + 4;
        const int spans = RoundToInt(street.length / 25);
        // Knots are spread evenly between the margins, about 25 m apart: a 100 m street with a 10
        // m margin gets them at 10, 30, 50, 70 and 90 m.
        for (int i = 0; i <= spans; ++i)
            line.AddKnot(street.At(Lerp(margin, street.length - margin, float(i) / spans)).position, false);
        line.RecalculateAllAutoTangents();
        roads::MorvendaTerrainGenerator::ScatterFoliage(&line, road.data.Profile(), road.terrain.get(), &verge,
                                                        road.ribbon->Get<MeshCollider>());
    }
}

}  // namespace gravlin::town
