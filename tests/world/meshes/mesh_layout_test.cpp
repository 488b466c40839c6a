/*
 * Pins down vertex counts, index counts and vertex order for roads, verges, junction pads and
 * terrain patches. The meshes are built from straight roads along z or from default profiles, so a
 * vertex's x is its distance from the centre line and the expected numbers can be worked out by
 * hand. A change to a builder's layout shows up here before it reaches code that addresses
 * vertices by index.
 */
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "support/engine_test.h"
#include "world/intersections/intersection_profile_so.h"
#include "world/intersections/morvenda_intersection_generator.h"
#include "world/intersections/morvenda_road_intersection.h"
#include "world/roads/morvenda_spline.h"
#include "world/roads/road_mesh_builder.h"
#include "world/roads/road_profile_so.h"
#include "world/terrain/bezier_patch.h"
#include "world/terrain/morvenda_terrain_generator.h"
#include "world/terrain/terrain_profile_so.h"

namespace gravlin::Morvenda::RoadBuilder {
namespace {

/// The sizes of the meshes that the builders make with their defaults, on which anything that edits them relies.
class MeshLayoutTest : public EngineTest {
protected:
    MorvendaSpline& StraightRoad(float length) {
        auto& spline = Scene::CreateWith<MorvendaSpline>("Road");
        spline.SetKnots({{.position = {}}, {.position = kForward * length}});
        return spline;
    }

    // The count picks out the leading part of the mesh and must not exceed its vertices.
    static float Widest(const Mesh& mesh, size_t count) {
        float widest = 0;
        for (size_t i = 0; i < count; ++i) widest = std::max(widest, std::abs(mesh.positions[i].x));
        return widest;
    }
};

TEST_F(MeshLayoutTest, RoadsHaveACrossSectionEverySegmentAndWallsOfTheirOwn) {
    const RoadProfileSO profile;
    const auto road = RoadMeshBuilder::BuildRoadMesh(&StraightRoad(10), &profile, true);
    ASSERT_TRUE(road);
    // Five segments of 2 m make six cross-sections of two vertices, so 12 for the surface and 12
    // for each wall. A strip has 5 x 2 = 10 triangles.
    EXPECT_EQ(road->VertexCount(), 12u + 12 + 12);
    EXPECT_EQ(road->indices.size(), 3u * (10 + 10 + 10));
    EXPECT_NEAR(Widest(*road, 12), 5, 1e-4f);
    // Vertex 11 is the last of the surface: 10 m along, the texture has repeated 2.5 times, once
    // every 4 m.
    EXPECT_NEAR(road->uvs[11].x, 2.5f, 1e-4f);

    const auto shortRoad = RoadMeshBuilder::BuildRoadMesh(&StraightRoad(1), &profile, false);
    ASSERT_TRUE(shortRoad);
    EXPECT_EQ(shortRoad->VertexCount(), 6u) << "three cross-sections however short";
}

TEST_F(MeshLayoutTest, OffsetsTrimTheRoadUnlessTheyLeaveNothingAndAnAppearanceSetsTheTiling) {
    const RoadProfileSO profile;
    // Handles a third of the way along, so that t runs evenly with the distance.
    auto& road = Scene::CreateWith<MorvendaSpline>("Even");
    road.SetKnots({{.position = {}, .tangentOut = kForward * (10 / 3.0f)},
                   {.position = kForward * 10.0f, .tangentIn = -kForward * (10 / 3.0f)}});
    const struct {
        float start, end;
        float first, last;  ///< m along the road of the first and last cross-section
    } cases[] = {{2, 3, 2, 7}, {6, 3.995f, 0, 10}, {0, 0, 0, 10}, {-5, 20, 0, 10}};
    // Offsets of 2 and 3 leave 2 to 7 m. Offsets of 6 and 3.995 would leave 5 mm, so both are
    // ignored and the whole road is built. The negative start with an end offset of 20 gives the
    // whole road as well.
    for (const auto& [start, end, first, last] : cases) {
        const auto mesh = RoadMeshBuilder::BuildRoadMesh(&road, &profile, false, start, end);
        ASSERT_TRUE(mesh);
        EXPECT_NEAR(mesh->positions.front().z, first, 1e-3f) << start << ", " << end;
        EXPECT_NEAR(mesh->positions.back().z, last, 1e-3f) << start << ", " << end;
    }

    const RoadAppearanceSO fine{.textureTileSize = 0.2f};
    const auto tiled = RoadMeshBuilder::BuildRoadMesh(&road, &profile, &fine, false, 0, 0);
    ASSERT_TRUE(tiled);
    // A tile of 0.2 m would give 10 / 0.2 = 50 repeats; held to 0.5 m it gives 20.
    EXPECT_NEAR(tiled->uvs.back().x, 20, 1e-3f) << "never tiled finer than every half metre";
}

TEST_F(MeshLayoutTest, RibbonsRunOutFromUnderTheRoad) {
    const RoadProfileSO road;
    const TerrainProfileSO terrain;
    const auto ribbon = MorvendaTerrainGenerator::BuildTerrainRibbonMesh(&StraightRoad(10), &road, &terrain, 1);
    ASSERT_TRUE(ribbon);
    EXPECT_EQ(ribbon->VertexCount() % (2 * 23), 0u) << "23 columns a side";
    // Left and right in turn, from a skirt under the road's edge out to 20 m beyond it.
    const float fromEdge[] = {-0.35f, 0, 0, 1, 20};
    // Columns 1 and 2 both stand at the road's edge, 5 m from the centre. A row interleaves the
    // sides, so column 22 on the second side is vertex 2 x 22 + 1 = 45, the last of the first
    // row's 46.
    const size_t columns[] = {0, 1, 2, 3, 22};
    for (size_t i = 0; i < std::size(columns); ++i)
        for (const size_t side : {0u, 1u})
            EXPECT_NEAR(std::abs(ribbon->positions[2 * columns[i] + side].x), 5 + fromEdge[i], 1e-3f) << i;
    for (size_t i = 0; i < ribbon->VertexCount(); ++i)
        ASSERT_TRUE(IsFinite(ribbon->positions[i]) && IsFinite(Vec3(ribbon->uvs[i], 0)));
}

TEST_F(MeshLayoutTest, APadIsACentreARimAndASkirt) {
    auto& hub = Scene::CreateWith<MorvendaRoadIntersection>("Hub");
    const IntersectionProfileSO profile;
    // A pad has 1 + 2n vertices and 9n indices: for each segment one triangle on top and two in
    // the skirt. Asking for 16 segments gives 65 and 288, the numbers for n = 32, so fewer than 32
    // are not accepted.
    for (const auto& [segments, vertices, indices] : {std::tuple{64, 129u, 576u}, {16, 65u, 288u}}) {
        const auto pad = MorvendaIntersectionGenerator::BuildPadMesh(&profile, &hub, segments);
        ASSERT_TRUE(pad);
        EXPECT_EQ(pad->VertexCount(), vertices) << segments;
        EXPECT_EQ(pad->indices.size(), indices) << segments;
    }
}

TEST_F(MeshLayoutTest, ALevelPatchIsAnEightByEightGrid) {
    auto& patch = Scene::CreateWith<BezierPatch>("Patch");
    patch.GenerateMesh();
    const Mesh& mesh = *patch.Object().Get<MeshRenderer>()->mesh;
    // Eight cells a side need 9 x 9 = 81 vertices, and 64 cells of two triangles need 384 indices.
    EXPECT_EQ(mesh.VertexCount(), 81u);
    EXPECT_EQ(mesh.indices.size(), 384u);
    for (size_t i = 0; i < mesh.VertexCount(); ++i) EXPECT_EQ(mesh.positions[i].y, 0);
    EXPECT_NEAR(mesh.uvs.front().x, -5, 1e-4f);
    EXPECT_NEAR(mesh.uvs.back().x, 5, 1e-4f);
}

}  // namespace
}  // namespace gravlin::Morvenda::RoadBuilder
