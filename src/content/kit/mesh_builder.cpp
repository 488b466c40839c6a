/*
 * Collects placed and painted triangles into one mesh. The shape methods end in Add, which uses up
 * the pending placement and colours each vertex with the brush; Group nests a space inside the
 * current one. Until Build merges equal vertices, each triangle has three of its own.
 */
#include "content/kit/mesh_builder.h"

#include <cstring>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace gravlin::kit {
namespace {

// Drops the axis nearest to the normal, so that the texture isn't smeared along the face. In a tie
// y is dropped first, then z.
Vec2 AlongNearestAxis(Vec3 point, Vec3 normal) {
    const Vec3 weight = glm::abs(normal);
    if (weight.y >= weight.x && weight.y >= weight.z) return {point.x, point.z};
    return {weight.x > weight.z ? point.z : point.x, point.y};
}

struct PackedVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color32 color;

    std::string_view Bytes() const { return {reinterpret_cast<const char*>(this), sizeof *this}; }
    bool operator==(const PackedVertex& other) const { return Bytes() == other.Bytes(); }
};

struct HashVertex {
    size_t operator()(const PackedVertex& vertex) const { return std::hash<std::string_view>{}(vertex.Bytes()); }
};

}  // namespace

MeshBuilder& MeshBuilder::Paint(Color color) {
    return Paint([color](const Vertex&) { return color; });
}

MeshBuilder& MeshBuilder::Paint(std::function<Color(const Vertex&)> colorAt) {
    brush.colorAt = std::move(colorAt);
    return *this;
}

MeshBuilder& MeshBuilder::Smooth(float creaseAngle) {
    brush.creaseAngle = creaseAngle;
    return *this;
}

MeshBuilder& MeshBuilder::TextureSize(float metres) {
    brush.textureSize = metres;
    return *this;
}

MeshBuilder& MeshBuilder::At(Vec3 position, Vec3 euler, Vec3 scale) {
    return At(ComposeMatrix(position, FromEuler(euler), scale));
}

MeshBuilder& MeshBuilder::At(const Mat4& matrix) {
    // Multiplying on the right makes a later At work inside the earlier one: after a turn, a shift
    // follows the turned axes.
    placement *= matrix;
    return *this;
}

Mat4 MeshBuilder::TakePlacement() {
    // Resetting the placement to the identity is what limits At to one shape or group.
    return brush.space * std::exchange(placement, Mat4{1});
}

MeshBuilder& MeshBuilder::Group(const std::function<void()>& model) {
    const Brush outer = brush;
    brush.space = TakePlacement();
    model();
    brush = outer;
    return *this;
}

MeshBuilder& MeshBuilder::BothSides(const std::function<void()>& model) {
    // The outer group holds the caller's placement for both halves; otherwise the first would use
    // it up. The model runs twice, so anything it changes outside the mesh changes twice.
    return Group([&] { Group(model).At({}, {}, {-1, 1, 1}).Group(model); });
}

MeshBuilder& MeshBuilder::Add(const Surface& surface) {
    const Mat4 matrix = TakePlacement();
    // The inverse transpose keeps normals square to their faces under uneven scaling. A scale of
    // zero has no inverse.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    // A mirroring placement would turn triangles inside out, so two corners change places.
    const std::array order = glm::determinant(matrix) < 0 ? std::array{0, 2, 1} : std::array{0, 1, 2};
    for (const Triangle& triangle : surface) {
        const Vec3 facing = normalMatrix * (triangle[0].normal + triangle[1].normal + triangle[2].normal);
        for (const int corner : order) {
            const Vertex& vertex = triangle[corner];
            const Vec3 position = TransformPoint(matrix, vertex.position);
            mesh.indices.push_back(static_cast<uint32_t>(mesh.positions.size()));
            mesh.positions.push_back(position);
            mesh.normals.push_back(Normalized(normalMatrix * vertex.normal));
            // The texture follows the placed position, while the colour below sees the unplaced
            // vertex. One facing for the whole triangle keeps its three corners on the same
            // projection.
            mesh.uvs.push_back(AlongNearestAxis(position, facing) / brush.textureSize);
            mesh.colors.push_back(brush.colorAt(vertex));
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const Vec3 normal = Normalized(Cross(c - a, d - b));
    // This has to be read before Add, which clears the placement.
    const bool mirrored = glm::determinant(brush.space * placement) < 0;
    Add({{{{a, normal}, {b, normal}, {c, normal}}}, {{{a, normal}, {c, normal}, {d, normal}}}});

    std::array<Vec2, 6> uvs{{{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}}};
    // Add has swapped these corners of a mirrored face, so the coordinates that replace its own
    // must follow.
    if (mirrored) {
        std::swap(uvs[1], uvs[2]);
        std::swap(uvs[4], uvs[5]);
    }
    std::ranges::copy(uvs, mesh.uvs.end() - uvs.size());
    return *this;
}

std::shared_ptr<Mesh> MeshBuilder::Build() const {
    auto built = std::make_shared<Mesh>();
    std::unordered_map<PackedVertex, uint32_t, HashVertex> known(mesh.indices.size());
    for (const uint32_t i : mesh.indices) {
        const PackedVertex vertex{mesh.positions[i], mesh.normals[i], mesh.uvs[i], mesh.colors[i]};
        // The size before insertion becomes the new vertex's index. A quad in one colour thus
        // turns six corners into four vertices, with indices 0 1 2 0 2 3.
        const auto [entry, isNew] = known.try_emplace(vertex, static_cast<uint32_t>(known.size()));
        built->indices.push_back(entry->second);
        if (!isNew) continue;
        built->positions.push_back(vertex.position);
        built->normals.push_back(vertex.normal);
        built->uvs.push_back(vertex.uv);
        built->colors.push_back(vertex.color);
    }
    return built;
}

}  // namespace gravlin::kit
