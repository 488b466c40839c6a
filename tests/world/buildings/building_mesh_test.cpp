/*
 * Builds walls, roof and floor from footprints and checks the mesh by its geometry, not by a fixed
 * list of vertices. Survey sorts the triangles by the way they face and sums the volume they
 * enclose, and asks Inside on which side of a wall a point lies. The other tests cover the
 * smallest footprint and the heights and colours read from text.
 */
#include "world/buildings/building_mesh_builder.h"

#include <gtest/gtest.h>

#include "platform/render/mesh.h"

namespace gravlin::Morvenda::RoadBuilder::BuildingMeshBuilder {
namespace {

struct Faces {
    float volume = 0;     ///< right only when every face looks outward
    int roofUp = 0;       ///< triangles at the top that face the sky
    int floorDown = 0;    ///< and at the bottom that face the ground
    int wallsOut = 0;     ///< upright triangles facing away from the footprint's inside
    int wrong = 0;
};

/// Whether a point of the ground plane lies inside the footprint, by counting crossings.
bool Inside(std::span<const Vec3> ring, Vec3 point) {
    bool inside = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const Vec3 a = ring[i], b = ring[j];
        // Comparing both ends with a strict > skips an edge of constant z, which would divide by
        // zero, and counts a corner shared by two edges once.
        if ((a.z > point.z) != (b.z > point.z) && point.x < a.x + (b.x - a.x) * (point.z - a.z) / (b.z - a.z))
            inside = !inside;
    }
    return inside;
}

Faces Survey(const Mesh& mesh, std::span<const Vec3> ring, float height) {
    Faces faces;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                   c = mesh.positions[mesh.indices[i + 2]];
        const Vec3 area = Cross(b - a, c - a);
        // Signed volume of the tetrahedron from the origin to this triangle. Over a closed mesh
        // the sum is the enclosed volume, and a triangle wound the wrong way spoils it.
        faces.volume += Dot(a, area) / 6;
        // The middle of a wall triangle lies on the footprint's outline, so a step of 1 cm along
        // its facing lands outside for a good wall and inside for a reversed one.
        const Vec3 facing = Normalized(area), middle = (a + b + c) / 3.0f;
        if (std::abs(facing.y) > 0.99f) {
            (middle.y > height / 2 ? (facing.y > 0 ? faces.roofUp : faces.wrong)
                                   : (facing.y < 0 ? faces.floorDown : faces.wrong))++;
        } else {
            (Inside(ring, middle + facing * 0.01f) ? faces.wrong : faces.wallsOut)++;
        }
    }
    return faces;
}

TEST(BuildingMesh, WallsFaceOutAndRoofsUpWhicheverWayTheFootprintRuns) {
    constexpr float kHeight = 4;
    struct Footprint {
        const char* name;
        std::vector<Vec3> ring;
        float area;
        int walls;
    };
    const std::vector<Vec3> square{{0, 0, 0}, {0, 0, 6}, {5, 0, 6}, {5, 0, 0}};
    // The corner at (2, 2) turns inward, so the average of the six corners, about (2.67, 2.67),
    // lies outside the footprint. Its area is 6 x 2 + 2 x 4 = 20.
    const std::vector<Vec3> ell{{0, 0, 0}, {0, 0, 6}, {2, 0, 6}, {2, 0, 2}, {6, 0, 2}, {6, 0, 0}};
    const auto reversed = [](std::vector<Vec3> ring) {
        std::ranges::reverse(ring);
        return ring;
    };
    const auto closed = [](std::vector<Vec3> ring) {
        ring.push_back(ring.front());
        return ring;
    };
    const Footprint footprints[] = {
        {"clockwise", square, 30, 4},
        {"anticlockwise", reversed(square), 30, 4},
        {"closed", closed(square), 30, 4},
        {"closed anticlockwise", closed(reversed(square)), 30, 4},
        {"L", ell, 20, 6},
        {"L anticlockwise", reversed(ell), 20, 6},
    };
    for (const auto& [name, ring, area, walls] : footprints) {
        SCOPED_TRACE(name);
        const auto mesh = BuildBuildingMesh(ring, kHeight);
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->VertexCount(), 2 * (walls + 1) + 4 * walls) << "a repeated last point is dropped";
        const Faces faces = Survey(*mesh, std::span(ring).first(walls), kHeight);
        EXPECT_NEAR(faces.volume, area * kHeight, 0.01f);
        EXPECT_EQ(faces.wrong, 0);
        EXPECT_EQ(faces.wallsOut, 2 * walls);
        EXPECT_EQ(faces.roofUp, faces.floorDown);
        // A polygon of n corners takes at least n - 2 triangles; a builder that adds a middle
        // point uses more.
        EXPECT_GE(faces.roofUp, walls - 2);
        for (size_t i = 0; i < mesh->VertexCount(); ++i)
            EXPECT_GT(Dot(mesh->normals[i], mesh->normals[i]), 0.99f) << "vertex " << i;
    }
}

TEST(BuildingMesh, NeedsThreeCornersAndATriangleMakesTwelveFaces) {
    const Vec3 triangle[] = {{0, 0, 0}, {0, 0, 4}, {3, 0, 0}};
    const auto mesh = BuildBuildingMesh(triangle, 3);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->VertexCount(), 20u);
    // Twelve triangles: two for each of three walls, which leaves six for roof and floor.
    EXPECT_EQ(mesh->indices.size(), 36u);
    EXPECT_FALSE(BuildBuildingMesh(std::span(triangle).first(2), 3));
    // Three points, but the last repeats the first, so two corners remain.
    const Vec3 closedPair[] = {{0, 0, 0}, {0, 0, 4}, {0, 0, 0}};
    EXPECT_FALSE(BuildBuildingMesh(closedPair, 3));
}

TEST(BuildingMesh, HeightComesFromWholeLevelsElseTheType) {
    // Levels of zero, below zero or in words give the church the same 12 m.
    const std::tuple<const char*, const char*, float> cases[] = {
        {"church", "4", 14}, {"church", "0", 12}, {"church", "-2", 12}, {"church", "two", 12},
        {"Hotel", "", 18},   {"shed", "", 5},
    };
    for (const auto& [type, levels, metres] : cases)
        EXPECT_EQ(ResolveBuildingHeight(type, levels), metres) << type << " " << levels;
    EXPECT_EQ(ResolveBuildingColor("church", "#ff0000"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(ResolveBuildingColor("church", "reddish"), ResolveBuildingColor("church", ""));
}

}  // namespace
}  // namespace gravlin::Morvenda::RoadBuilder::BuildingMeshBuilder
