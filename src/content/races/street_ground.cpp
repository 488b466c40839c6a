/*
 * Turns the township's streets, junctions and arena lanes into triangles and bakes them into the
 * navigation mesh for the race drivers. The helpers append to one shared source, so each counts
 * its indices from the vertices already there and adds one area per triangle.
 */
#include "content/races/races.h"
#include "platform/navigation/navigation_mesh.h"

namespace gravlin::races {
namespace {

constexpr int kDiscSides = 24;
// Scales the gate's position, so the arena's centre has to be the origin: a gate 100 m out gets a
// lane from 55 m to 101 m. The rivals' spots lie up to 25 m behind the gate, and a larger share
// could leave them off the mesh.
constexpr float kArenaLaneDepth = 0.55f;  ///< of the gate's distance from the arena's centre
constexpr float kArenaLaneWidth = 15;     ///< m, between its walls

void AddStreet(NavigationMesh::Source& ground, const town::Street& street, uint8_t area) {
    const auto first = static_cast<uint32_t>(ground.vertices.size());
    for (size_t i = 0; i < street.centreLine.size(); ++i) {
        const Vec3 here = street.centreLine[i];
        // Runs from the point before to the point after, so at a bend both edges follow the
        // average course; an end point stands in for its missing neighbour.
        const Vec3 along =
            street.centreLine[std::min(i + 1, street.centreLine.size() - 1)] - street.centreLine[i == 0 ? 0 : i - 1];
        const Vec3 side = Normalized(Cross(kUp, Normalized(along))) * (street.width / 2);
        ground.vertices.push_back(here - side);
        ground.vertices.push_back(here + side);
    }
    for (uint32_t i = 0; i + 1 < street.centreLine.size(); ++i) {
        // Two vertices per point: with first = 10, the stretch at i = 1 uses 12 to 15.
        const uint32_t a = first + 2 * i;
        ground.indices.insert(ground.indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
        ground.areas.insert(ground.areas.end(), {area, area});
    }
}

void AddJunction(NavigationMesh::Source& ground, const town::Junction& junction, uint8_t area) {
    const auto centre = static_cast<uint32_t>(ground.vertices.size());
    ground.vertices.push_back(junction.position);
    for (int i = 0; i < kDiscSides; ++i)
        ground.vertices.push_back(junction.position + Yaw(360.0f * i / kDiscSides) * kForward * junction.radius);
    for (uint32_t i = 0; i < kDiscSides; ++i) {
        // The remainder closes the disc: at i = 23 the triangle joins rim vertex 24 to rim vertex
        // 1.
        ground.indices.insert(ground.indices.end(), {centre, centre + 1 + i, centre + 1 + (i + 1) % kDiscSides});
        ground.areas.push_back(area);
    }
}

/// The walled lane from the pitch out to a gate: `inside` is the pitch's end of it, `outside` the gate's.
void AddArenaLane(NavigationMesh::Source& ground, Vec3 inside, Vec3 outside, float width, uint8_t area) {
    const auto first = static_cast<uint32_t>(ground.vertices.size());
    const Vec3 side = Normalized(Cross(kUp, outside - inside)) * (width / 2);
    ground.vertices.insert(ground.vertices.end(), {inside - side, inside + side, outside - side, outside + side});
    ground.indices.insert(ground.indices.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
    ground.areas.insert(ground.areas.end(), {area, area});
}

}  // namespace

std::unique_ptr<NavigationMesh> BakeStreets(const town::StreetPlan& plan) {
    // The rivals pick their ground by this name, so it must match the index the triangles carry.
    NavigationMesh::NameArea(kRoadAreaIndex, kRoadArea);
    NavigationMesh::Source ground;
    for (const town::Street& street : plan.streets) AddStreet(ground, street, kRoadAreaIndex);
    for (const town::Junction& junction : plan.junctions) {
        if (junction.radius > 0) AddJunction(ground, junction, kRoadAreaIndex);
        // The rivals wait in the arena's lane behind the gate.
        if (junction.IsArenaGate())
            AddArenaLane(ground, junction.position * kArenaLaneDepth, junction.position + Normalized(junction.position),
                         kArenaLaneWidth, kRoadAreaIndex);
    }
    return NavigationMesh::Bake(ground, {});
}

}  // namespace gravlin::races
