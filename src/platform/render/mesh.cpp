/*
 * Builds, joins and simplifies triangle meshes, and derives their normals, tangents, bounds and
 * mean triangle area. Append, AddSubMesh and RecalculateNormals end with Changed(), which drops
 * the cached bounds and area and marks the device copy stale; the const getters fill the caches
 * again when next asked. Clustered leaves its source alone and returns a new mesh. Tangents are
 * built from the normals, so normals have to be recalculated first.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace gravlin {
namespace {

// A vector of almost no length has no direction, and dividing by it would spread infinities or
// NaN.
Vec3 UnitOr(Vec3 vector, Vec3 fallback) {
    const float length = Length(vector);
    return length > 1e-20f ? vector / length : fallback;
}

/// Joins two per-vertex lists, padding whichever mesh lacks the attribute.
template <class T, class Convert>
void AppendAttribute(std::vector<T>& to, size_t toCount, const std::vector<T>& from, size_t fromCount, T padding,
                     Convert convert) {
    // An attribute that neither mesh has stays empty rather than being filled with padding.
    if (to.empty() && from.empty()) return;
    // Vertices already present get the padding first, so that the new values line up with their
    // positions.
    to.resize(toCount, padding);
    for (size_t i = 0; i < fromCount; ++i) to.push_back(i < from.size() ? convert(from[i]) : padding);
}

// Visits whole triangles only: one or two indices left at the end are ignored, and so is a
// triangle that names a vertex beyond the list.
template <class Visit>
void ForEachTriangle(const Mesh& mesh, Visit visit) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (std::max({a, b, c}) < mesh.VertexCount()) visit(a, b, c);
    }
}

}  // namespace

// Entries without a mesh are skipped. No sub-mesh is ever added here, so all the indices count as
// one run.
Mesh Mesh::Combine(std::span<const Placed> entries) {
    Mesh combined;
    for (const Placed& entry : entries) {
        if (entry.mesh) combined.Append(*entry.mesh, entry.matrix);
    }
    return combined;
}

void Mesh::Append(const Mesh& other, const Mat4& matrix) {
    // Both counts are taken before positions grows, since VertexCount() reads that list and the
    // other attributes are padded to the old count.
    const size_t base = VertexCount(), added = other.VertexCount();
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling.
    // Tangents lie in the surface, so they turn with the matrix itself.
    const glm::mat3 turn(matrix), normalTurn = glm::transpose(glm::inverse(turn));
    const auto same = [](auto value) { return value; };
    AppendAttribute(positions, base, other.positions, added, Vec3(0),
                    [&](Vec3 p) { return Vec3(matrix * Vec4(p, 1)); });
    AppendAttribute(normals, base, other.normals, added, Vec3(0, 1, 0),
                    [&](Vec3 n) { return UnitOr(normalTurn * n, n); });
    AppendAttribute(tangents, base, other.tangents, added, Vec4(1, 0, 0, 1),
                    [&](Vec4 t) { return Vec4(UnitOr(turn * Vec3(t), t), t.w); });
    AppendAttribute(uvs, base, other.uvs, added, Vec2(0), same);
    AppendAttribute(colors, base, other.colors, added, Color32(), same);

    // A mirroring matrix would turn the fronts into backs, so two corners trade places: with 10
    // vertices already there, triangle 0, 1, 2 becomes 10, 12, 11.
    const bool mirrored = glm::determinant(turn) < 0;
    const size_t before = indices.size();
    ForEachTriangle(other, [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        for (const std::uint32_t index : {a, mirrored ? c : b, mirrored ? b : c}) indices.push_back(base + index);
    });
    // The new indices lie at the end, so the last sub-mesh grows to cover them. The other mesh's
    // own division into sub-meshes is not carried over.
    if (!subMeshes.empty()) subMeshes.back().indexCount += indices.size() - before;
    Changed();
}

void Mesh::AddSubMesh(std::span<const std::uint32_t> triangles) {
    // Indices that formed the one implied sub-mesh need an entry of their own now, or no sub-mesh
    // would cover them. Adding 3 indices to 6 gives the runs {0, 6} and {6, 3}.
    if (subMeshes.empty() && !indices.empty()) subMeshes.push_back(GetSubMesh(0));
    subMeshes.push_back({static_cast<std::uint32_t>(indices.size()), static_cast<std::uint32_t>(triangles.size())});
    indices.insert(indices.end(), triangles.begin(), triangles.end());
    Changed();
}

Mesh Mesh::Clustered(float cellSize) const {
    // Which way a vertex faces, to the nearest axis: the two sides of a thin panel or of a crease stay apart.
    const auto facing = [&](size_t vertex) {
        // Without a normal, vertices are grouped by cell alone.
        if (vertex >= normals.size()) return 0;
        const Vec3 n = normals[vertex], size = glm::abs(n);
        const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
        // Two numbers an axis, 0 to 5: a normal of (0, -1, 0) gives 3.
        return 2 * axis + (n[axis] < 0);
    };
    struct Cluster {
        Vec3 position{0}, normal{0};
        Vec4 color{0};
        Vec2 uv{0};
        int count = 0;
    };
    using Key = std::array<int, 4>;  // the cell, and the facing
    const auto hash = [](const Key& key) {
        size_t h = 0;
        for (const int part : key) h = h * 0x9E3779B97F4A7C15ull + static_cast<unsigned>(part);
        return h;
    };
    std::unordered_map<Key, std::uint32_t, decltype(hash)> clusterOf(VertexCount(), hash);
    std::vector<Cluster> clusters;
    std::vector<std::uint32_t> remap(VertexCount());
    for (size_t i = 0; i < VertexCount(); ++i) {
        // Floor, not truncation, which would join the cells on both sides of zero into one of
        // double width. `cellSize` must be above 0.
        const glm::ivec3 cell = glm::floor(positions[i] / cellSize);
        // The size of the list is the index that a new cluster is about to take; a known key keeps
        // its old index. `remap` then leads from each old vertex to its cluster.
        const auto [found, isNew] = clusterOf.try_emplace(Key{cell.x, cell.y, cell.z, facing(i)}, clusters.size());
        if (isNew) clusters.emplace_back();
        Cluster& cluster = clusters[remap[i] = found->second];
        cluster.position += positions[i];
        if (i < normals.size()) cluster.normal += normals[i];
        if (i < colors.size()) cluster.color += Vec4(colors[i].r, colors[i].g, colors[i].b, colors[i].a);
        if (i < uvs.size()) cluster.uv += uvs[i];
        ++cluster.count;
    }

    Mesh coarse;
    coarse.name = name;
    for (const Cluster& cluster : clusters) {
        const float share = 1.0f / cluster.count;
        coarse.positions.push_back(cluster.position * share);
        // The sum needs no division by the count, as only its direction is kept. Normals that
        // cancel out give straight up.
        if (!normals.empty()) coarse.normals.push_back(UnitOr(cluster.normal, {0, 1, 0}));
        if (!colors.empty()) {
            const glm::u8vec4 color = glm::round(cluster.color * share);
            coarse.colors.push_back(Color32(color.r, color.g, color.b, color.a));
        }
        if (!uvs.empty()) coarse.uvs.push_back(cluster.uv * share);
    }
    for (size_t part = 0; part < SubMeshCount(); ++part) {
        const SubMesh run = GetSubMesh(part);
        std::vector<std::uint32_t> kept;
        for (size_t i = run.firstIndex; i + 2 < run.firstIndex + run.indexCount; i += 3) {
            // Checked before `remap` is read, as that has one entry for each old vertex.
            if (std::max({indices[i], indices[i + 1], indices[i + 2]}) >= VertexCount()) continue;
            const std::uint32_t a = remap[indices[i]], b = remap[indices[i + 1]], c = remap[indices[i + 2]];
            // Two corners in the same cluster leave a line or a point, which would draw nothing.
            if (a != b && b != c && c != a) kept.insert(kept.end(), {a, b, c});
        }
        // Asks the source mesh, not the copy. A sub-mesh that lost all its triangles is still
        // added, so that the numbers keep matching the renderer's materials.
        if (subMeshes.empty())
            coarse.indices = std::move(kept);
        else
            coarse.AddSubMesh(kept);
    }
    return coarse;
}

Mesh::SubMesh Mesh::GetSubMesh(size_t index) const {
    return subMeshes.empty() ? SubMesh{0, static_cast<std::uint32_t>(indices.size())} : subMeshes[index];
}

// The shapes are included because a blend can move vertices outside the base pose. With no
// positions nothing is cached, so the next call looks again.
const Bounds& Mesh::LocalBounds() const {
    if (hasBounds) return bounds;
    bounds = {};
    for (const Vec3& position : positions) bounds.Include(position);
    for (const auto& shape : shapes) {
        for (const Vec3& position : shape) bounds.Include(position);
    }
    hasBounds = !positions.empty();
    return bounds;
}

float Mesh::MeanTriangleArea() const {
    // 0 means not worked out yet. Each triangle adds its area already divided by the number of
    // triangles: areas of 0.5 and 1.5 add 0.25 and 0.75, a mean of 1.
    if (meanTriangleArea > 0) return meanTriangleArea;
    ForEachTriangle(*this, [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        meanTriangleArea +=
            Length(Cross(positions[b] - positions[a], positions[c] - positions[a])) / 2 / (indices.size() / 3);
    });
    return meanTriangleArea;
}

void Mesh::RecalculateNormals() {
    normals.assign(VertexCount(), Vec3(0));
    ForEachTriangle(*this, [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // Left unnormalised: its length is twice the triangle's area, which is what gives larger
        // triangles more weight.
        const Vec3 area = Cross(positions[b] - positions[a], positions[c] - positions[a]);
        for (const std::uint32_t index : {a, b, c}) normals[index] += area;
    });
    for (Vec3& normal : normals) normal = UnitOr(normal, {0, 1, 0});
    Changed();
}

void Mesh::RecalculateTangents() {
    // With either list incomplete the tangents stay as they were.
    if (normals.size() != VertexCount() || uvs.size() != VertexCount()) return;
    std::vector<Vec3> alongU(VertexCount(), Vec3(0)), alongV(VertexCount(), Vec3(0));
    ForEachTriangle(*this, [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3 edge1 = positions[b] - positions[a], edge2 = positions[c] - positions[a];
        const Vec2 uv1 = uvs[b] - uvs[a], uv2 = uvs[c] - uvs[a];
        // Only the sign of the texture area is used. Dividing by the area would fail where a
        // triangle's uvs collapse, while copysign gives 1 or -1 even for zero.
        const float sign = std::copysign(1.f, uv1.x * uv2.y - uv2.x * uv1.y);
        for (const std::uint32_t index : {a, b, c}) {
            alongU[index] += (edge1 * uv2.y - edge2 * uv1.y) * sign;
            alongV[index] += (edge2 * uv1.x - edge1 * uv2.x) * sign;
        }
    });
    tangents.resize(VertexCount());
    for (size_t i = 0; i < VertexCount(); ++i) {
        // Takes away the part along the normal, so that the two are at right angles; a vertex
        // without a usable direction gets the x axis.
        const Vec3 tangent = UnitOr(alongU[i] - normals[i] * Dot(normals[i], alongU[i]), {1, 0, 0});
        // w is -1 where the texture is mirrored, so that crossing normal and tangent and
        // multiplying by w points along v.
        tangents[i] = Vec4(tangent, Dot(Cross(normals[i], tangent), alongV[i]) < 0 ? -1 : 1);
    }
}

void Mesh::Changed() {
    hasBounds = false;
    meanTriangleArea = 0;
    device.stale = true;
}

}  // namespace gravlin
