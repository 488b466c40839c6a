/*
 * Turns a building footprint into a closed block mesh, and map tags into its height and colour.
 * BuildBuildingMesh gets one set of triangles from FloorTriangles and uses it for both floor and
 * roof, then adds walls with vertices of their own. The two Resolve functions share the type table
 * and are independent of the mesh.
 */
#include "world/buildings/building_mesh_builder.h"

#include "platform/core/polygon.h"
#include "platform/core/text.h"
#include "platform/render/mesh.h"

namespace gravlin::Morvenda::RoadBuilder::BuildingMeshBuilder {
namespace {

constexpr float kLevelHeight = 3.5f;  // m

struct BuildingType {
    std::string_view name;
    float height = 5;  ///< m
    Color color{0.8f, 0.78f, 0.75f};
};

constexpr BuildingType kTypes[] = {
    {"roof", 3},
    {"house", 4, {0.85f, 0.82f, 0.75f}},
    {"construction", 5},
    {"school", 6, {0.95f, 0.9f, 0.85f}},
    {"warehouse", 6},
    {"industrial", 6, {0.55f, 0.55f, 0.55f}},
    {"retail", 8, {0.9f, 0.85f, 0.8f}},
    {"college", 10},
    {"government", 10},
    {"church", 12, {0.95f, 0.95f, 0.98f}},
    {"commercial", 12, {0.75f, 0.75f, 0.78f}},
    {"hospital", 15, {0.9f, 0.9f, 0.95f}},
    {"apartments", 15, {0.7f, 0.7f, 0.72f}},
    {"hotel", 18},
    {"office", 20, {0.65f, 0.68f, 0.72f}},
};

// An unknown or empty name gets the defaults of BuildingType, so the height is then 5 m.
BuildingType TypeNamed(std::string_view name) {
    for (const BuildingType& type : kTypes)
        if (EqualsIgnoreCase(type.name, name)) return type;
    return {};
}

/// The floor's triangles, wound as the footprint is: a fan round vertex 0, the centre. An L or a U has walls that its
/// centre cannot see, where a fan would spill outside them, so it is cut between its own corners instead.
std::vector<std::array<size_t, 3>> FloorTriangles(std::vector<Vec2> ring, Vec2 centre) {
    // Mirrored, a clockwise footprint runs anticlockwise through the same corners.
    const float mirror = Sign(SignedArea(ring));
    for (Vec2& point : ring) point = (point - centre) * Vec2{mirror, 1};

    std::vector<std::array<size_t, 3>> fan;
    bool spills = false;
    for (size_t i = 0; i < ring.size(); ++i) {
        const size_t next = (i + 1) % ring.size();
        // The ring is now anticlockwise about the origin, so a negative triangle means that this
        // edge runs backwards as seen from the centre.
        spills |= SignedArea({{}, ring[i], ring[next]}) < 0;
        // Corner i is vertex i + 1, as the centre is vertex 0. In a square the last triangle is 0,
        // 4, 1.
        fan.push_back({0, i + 1, next + 1});
    }
    if (!spills) return fan;
    auto triangles = Triangulate(ring);
    // Triangulate counts the corners from 0, so each index moves up by one to make room for the
    // centre, which these triangles leave unused.
    for (auto& [a, b, c] : triangles) ++a, ++b, ++c;
    return triangles;
}

}  // namespace

std::shared_ptr<Mesh> BuildBuildingMesh(std::span<const Vec3> footprint, float height) {
    // The size test comes first because front and back need a point to read.
    if (footprint.size() > 1 && footprint.front() == footprint.back())
        footprint = footprint.first(footprint.size() - 1);
    const uint32_t corners = footprint.size();
    if (corners < 3) return nullptr;
    std::vector<Vec2> ring;
    Vec2 centre;
    for (const Vec3& point : footprint) centre += ring.emplace_back(point.x, point.z);
    centre /= corners;

    auto mesh = std::make_shared<Mesh>();
    mesh->name = "BuildingMesh";
    const bool anticlockwise = SignedArea(ring) >= 0;
    const auto addTriangle = [&](uint32_t a, uint32_t b, uint32_t c) {
        // Callers give the order for an anticlockwise footprint. For a clockwise one the last two
        // corners change places, which keeps the faces outward.
        mesh->indices.insert(mesh->indices.end(), {a, anticlockwise ? b : c, anticlockwise ? c : b});
    };

    const Vec3 rise = kUp * height;
    for (const Vec3& lift : {Vec3{}, rise}) {
        mesh->positions.push_back(Vec3{centre.x, 0, centre.y} + lift);
        for (const Vec3& point : footprint) mesh->positions.push_back(point + lift);
    }
    const auto floor = FloorTriangles(ring, centre);
    // The roof repeats the floor's vertex layout, so this offset leads from one to the other. For
    // a square the floor is 0 to 4, the roof 5 to 9, and the walls start at 10.
    const uint32_t roof = corners + 1;
    for (const auto& [a, b, c] : floor) addTriangle(a, b, c);
    // The reversed order turns the roof up where the floor faces down.
    for (const auto& [a, b, c] : floor) addTriangle(roof + a, roof + c, roof + b);

    for (uint32_t i = 0; i < corners; ++i) {
        const Vec3 from = footprint[i], to = footprint[(i + 1) % corners];
        // Walls share no vertices with the floor, the roof or each other, so the computed normals
        // stay flat and the edges hard.
        const uint32_t wall = mesh->VertexCount();
        mesh->positions.insert(mesh->positions.end(), {from, to, to + rise, from + rise});
        addTriangle(wall, wall + 2, wall + 1);
        addTriangle(wall, wall + 3, wall + 2);
    }
    mesh->uvs.assign(mesh->VertexCount(), Vec2{0.5f});
    mesh->RecalculateNormals();
    // Tangents depend on the normals and the UVs, so they come last.
    mesh->RecalculateTangents();
    return mesh;
}

float ResolveBuildingHeight(std::string_view buildingType, std::string_view levels) {
    // Text that does not parse counts as 0 and leaves the choice to the type. Three levels give
    // 10.5 m for any type.
    const int count = ParseInt(levels).value_or(0);
    return count > 0 ? count * kLevelHeight : TypeNamed(buildingType).height;
}

Color ResolveBuildingColor(std::string_view buildingType, std::string_view colour) {
    return Color::Parse(colour).value_or(TypeNamed(buildingType).color);
}

}  // namespace gravlin::Morvenda::RoadBuilder::BuildingMeshBuilder
