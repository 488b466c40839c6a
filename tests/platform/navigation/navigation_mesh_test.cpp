/*
 * Bakes a small L-shaped floor and asks the mesh for paths and nearest points on it. AddFloor
 * appends rectangles to one source, Bend arranges three of them, and the fixture bakes the result
 * anew for each test. The area numbers given to the triangles come back as bits in the masks that
 * limit a query, which is how the same ground can be open to one search and closed to another.
 */
#include <gtest/gtest.h>

#include "platform/navigation/navigation_mesh.h"
#include "support/engine_test.h"

namespace gravlin {
namespace {

constexpr uint8_t kRoad = 3, kVerge = 4;

/// Flat rectangles, two triangles each.
void AddFloor(NavigationMesh::Source& ground, Vec2 min, Vec2 max, uint8_t area) {
    // Indices count from the vertices already there, so floors can share one source: the second
    // floor starts at 4 and adds 4, 6, 5 and 5, 6, 7.
    const auto first = static_cast<uint32_t>(ground.vertices.size());
    ground.vertices.insert(ground.vertices.end(),
                           {{min.x, 0, min.y}, {max.x, 0, min.y}, {min.x, 0, max.y}, {max.x, 0, max.y}});
    // This winding makes both triangles face up, towards positive y.
    ground.indices.insert(ground.indices.end(), {first, first + 2, first + 1, first + 1, first + 2, first + 3});
    ground.areas.insert(ground.areas.end(), {area, area});
}

/// An L of road: east along z = 0 and then north along x = 60, with a verge off the corner.
NavigationMesh::Source Bend() {
    NavigationMesh::Source ground;
    AddFloor(ground, {0, -5}, {65, 5}, kRoad);
    AddFloor(ground, {55, 5}, {65, 60}, kRoad);
    AddFloor(ground, {-30, -5}, {0, 5}, kVerge);
    return ground;
}

class NavigationMeshTest : public EngineTest {
protected:
    std::unique_ptr<NavigationMesh> mesh = NavigationMesh::Bake(Bend(), {});
    // A mask has one bit for each area, so area 3 gives 1 << 3 = 8.
    NavigationMesh::AreaMask road = 1 << kRoad;
};

TEST_F(NavigationMeshTest, APathTurnsTheCornerOverTheAreasAllowed) {
    ASSERT_TRUE(mesh);
    const std::vector<Vec3> path = mesh->FindPath({5, 0, 0}, {60, 0, 55}, road);
    // A straight line would cut across the empty inside of the L, so there must be at least one
    // corner between start and end.
    ASSERT_GE(path.size(), 3u);
    EXPECT_LT(Distance(path.front(), {5, 0, 0}), 0.5f);
    EXPECT_LT(Distance(path.back(), {60, 0, 55}), 0.5f);
    for (const Vec3& corner : path) EXPECT_TRUE(corner.x > 50 || corner.z < 6) << corner.x << ", " << corner.z;

    EXPECT_TRUE(mesh->FindPath({-20, 0, 0}, {60, 0, 55}, road).empty()) << "the verge is not road";
    EXPECT_FALSE(mesh->FindPath({-20, 0, 0}, {60, 0, 55}, road | 1 << kVerge).empty());
    EXPECT_FALSE(mesh->FindPath({-20, 0, 0}, {60, 0, 55}, NavigationMesh::kAllAreas).empty());
}

TEST_F(NavigationMeshTest, PointsSnapToTheNearestGroundWithinReach) {
    ASSERT_TRUE(mesh);
    const auto above = mesh->NearestPoint({30, 3, 0}, 150, road);
    ASSERT_TRUE(above);
    EXPECT_NEAR(above->y, 0, 0.3f);
    // The eastern arm ends at z = 5, 35 away, and the northern arm begins at x = 55, only 25 away.
    const auto aside = mesh->NearestPoint({30, 0, 40}, 150, road);
    ASSERT_TRUE(aside);
    EXPECT_GT(aside->x, 53) << "the nearest road is the northern arm";
    // The road ends at z = 60, so this point is at least 240 from it, beyond the reach of 150.
    EXPECT_FALSE(mesh->NearestPoint({30, 0, 300}, 150, road));
    EXPECT_FALSE(mesh->NearestPoint({30, NAN, 0}, 150, road));
}

TEST_F(NavigationMeshTest, DamagedGroundBakesNothing) {
    NavigationMesh::Source outOfRange = Bend();
    // Three floors make 12 vertices, so the last valid index is 11.
    outOfRange.indices.back() = 99;
    NavigationMesh::Source notFinite = Bend();
    notFinite.vertices.front().x = INFINITY;
    for (const auto& source : {NavigationMesh::Source{}, outOfRange, notFinite})
        EXPECT_FALSE(NavigationMesh::Bake(source, {}));
    EXPECT_TRUE(log.Has("[Navigation]"));
}

TEST_F(NavigationMeshTest, AreasAreKnownByName) {
    EXPECT_EQ(NavigationMesh::AreaIndex("Walkable"), 0);
    EXPECT_EQ(NavigationMesh::AreaIndex("Road"), -1);
    NavigationMesh::NameArea(kRoad, "Road");
    EXPECT_EQ(NavigationMesh::AreaIndex("Road"), kRoad);
    NavigationMesh::NameArea(kVerge, "Road");
    EXPECT_EQ(NavigationMesh::AreaIndex("Road"), kVerge) << "a name moves to its new area";
}

}  // namespace
}  // namespace gravlin
