/*
 * Tries the terrain brush on a small strip of ground: painting vertex colours, erasing plants and
 * placing objects. SetUp lays the strip, adds the tool to it and lets frames run before a test
 * begins. Strokes are judged by the colours on the ground's renderer, erasing and placing by the
 * objects left in the scene.
 */
#include "world/terrain/terrain_paint_tool.h"

#include "platform/physics/collider.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "support/engine_test.h"
#include "world/foliage/morvenda_foliage_wind.h"
#include "world/surfaces.h"

namespace gravlin::Morvenda::RoadBuilder {
namespace {

/// A strip of ground, named as grass often is, with vertices at the brush's centre, half its radius, its rim and just
/// beyond, and a far row that no stroke reaches.
class TerrainPaintTest : public EngineTest {
protected:
    void SetUp() override {
        auto mesh = std::make_shared<Mesh>();
        // Vertices 0 to 3 form the near row and 4 to 7 the far one, so the grid is 3 cells by 1.
        for (const float z : {0.0f, 20.0f})
            for (const float x : {0.0f, 1.0f, 2.0f, 2.05f}) mesh->positions.push_back({x, 0, z});
        mesh->colors.assign(mesh->VertexCount(), Color{0.2f, 0.8f, 0, 0});
        AddGridTriangles(*mesh, 3, 1);
        LayGround(ground, mesh, nullptr);
        tool = &ground.Add<TerrainPaintTool>();
        RunFrames();
    }

    // Reads the mesh that the renderer holds now, not the one built in SetUp.
    Color ColorOf(size_t vertex) const { return ground.Get<MeshRenderer>()->mesh->colors[vertex]; }

    SceneObject& ground = Scene::Create("GrassVerge");
    TerrainPaintTool* tool = nullptr;
};

TEST_F(TerrainPaintTest, RockGoesIntoTheRockWeightAndFadesToTheRim) {
    ASSERT_TRUE(tool->PaintSplat({}, TerrainPaintMode::SplatRock, {0, 0, 0, 1}, 1));
    // The near row in order, then the first vertex of the far row. The rim, 2 m out, still takes
    // half of the stroke; 5 cm further out nothing arrives.
    const float expected[] = {1, 0.75f, 0.5f, 0, 0};
    for (size_t vertex = 0; vertex < 5; ++vertex) {
        SCOPED_TRACE(vertex);
        EXPECT_NEAR(ColorOf(vertex).a, expected[vertex], 0.01f);
        EXPECT_NEAR(ColorOf(vertex).r, 0.2f, 0.01f) << "the road weight is left alone";
        EXPECT_NEAR(ColorOf(vertex).g, 0.8f, 0.01f);
    }
    tool->brushFalloff = 0;
    // Without falloff this stroke lifts the vertices at 1 m and 2 m to full weight, so it still
    // changes something; the next one finds them there already.
    EXPECT_TRUE(tool->PaintSplat({}, TerrainPaintMode::SplatRock, {0, 0, 0, 1}, 1));
    EXPECT_FALSE(tool->PaintSplat({}, TerrainPaintMode::SplatRock, {0, 0, 0, 1}, 1)) << "nothing left to change";

    // Unlimited, a strength of 4 would carry green from 0.8 past the target to 0.8 - 4 * 0.5 =
    // -1.2.
    ASSERT_TRUE(tool->PaintSplat({}, TerrainPaintMode::SplatGrass, {0, 0.3f, 0, 1}, 4));
    EXPECT_NEAR(ColorOf(2).g, 0.3f, 0.01f) << "a strength above 1 goes no further than the colour";
    tool->ResetColors();
    // The restored colour has been through whole byte steps, so the expected one takes the same
    // round trip to compare equal.
    EXPECT_EQ(Color(ColorOf(0)), Color(Color32(Color{0.2f, 0.8f, 0, 0})));
}

TEST_F(TerrainPaintTest, EachErasedPlantCountsOnce) {
    const auto plant = [&](const char* name, Vec3 position, SceneObject* parent, bool sways) -> SceneObject& {
        SceneObject& object = parent ? parent->AddChild(name, position) : Scene::Create(name, position);
        object.Add<BoxCollider>().size = Vec3{0.5f};
        if (sways) object.Add<MorvendaFoliageWind>();
        return object;
    };
    // This one counts as a plant by its wind component alone, since its name says nothing; the
    // next counts by its name, whatever the case. The rock has neither, and the far tree has both
    // but lies out of reach.
    SceneObject& swaying = plant("Msasa", {1, 0, 0}, &ground, true);
    SceneObject& tree = plant("Old_TREE_3", {0, 0, 1}, nullptr, false);
    SceneObject& rock = plant("Rock", {0, 0, 0.5f}, nullptr, false);
    SceneObject& farTree = plant("Tree_far", {0, 0, 20}, &ground, true);
    RunFrames();

    EXPECT_EQ(tool->EraseFoliage({}), 2);
    EXPECT_TRUE(swaying.IsDestroyed() && tree.IsDestroyed());
    // The ground has "Grass" in its name and a plant as its child, yet must survive.
    EXPECT_FALSE(rock.IsDestroyed() || farTree.IsDestroyed() || ground.IsDestroyed());
    RunFrames();
    EXPECT_EQ(tool->EraseFoliage({}), 0);
}

TEST_F(TerrainPaintTest, APlacedObjectStandsOnTheSurfaceAtTheTopOfTheScene) {
    EXPECT_FALSE(tool->PlaceObject({}, kUp)) << "nothing to place";
    tool->placePrefab = std::make_shared<ObjectTemplate>(ObjectTemplate{"Boulder", [](SceneObject&) {}});
    tool->placeScale = 2;
    const Vec3 slope = Normalized(Vec3{1, 1, 0});
    SceneObject* placed = tool->PlaceObject({3, 0, 4}, slope);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->name, "Boulder_Placed");
    EXPECT_FALSE(placed->Parent());
    // The object is lifted 0.1 m along the surface normal, here to about (3.07, 0.07, 4).
    EXPECT_NEAR(Distance(placed->Position(), Vec3{3, 0, 4} + slope * 0.1f), 0, 1e-4f);
    EXPECT_NEAR(Dot(placed->Up(), slope), 1, 1e-4f);
    EXPECT_EQ(placed->LocalScale(), Vec3{2});

    tool->alignToNormal = false;
    // On this slope of 45 degrees an aligned object would give about 0.71.
    EXPECT_NEAR(Dot(tool->PlaceObject({3, 0, 4}, slope)->Up(), kUp), 1, 1e-4f) << "upright, only turned about it";
}

}  // namespace
}  // namespace gravlin::Morvenda::RoadBuilder
