#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/color32.h"
#include "platform/render/device_copy.h"

namespace gravlin {

/// Triangles whose fronts wind clockwise. Every per-vertex list but `positions` may be left empty.
/// Fill it before it is first drawn, or call Changed() afterwards.
struct Mesh {
    static constexpr size_t kMaxShapes = 4;

    /// A run of `indices` that takes one of the renderer's materials.
    struct SubMesh {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    struct Placed {
        const Mesh* mesh = nullptr;
        Mat4 matrix{1};
    };

    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec4> tangents;  ///< w is the handedness
    std::vector<Vec2> uvs;
    std::vector<Color32> colors;  ///< on a solid material, alpha is how much of the renderer's tint a vertex takes
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;  ///< empty: all indices form one
    /// Other poses of the same vertices, which an Animator blends towards.
    std::vector<std::vector<Vec3>> shapes;

    DeviceCopy device;

    /// All the entries as one sub-mesh, each moved by its matrix.
    static Mesh Combine(std::span<const Placed> entries);
    void Append(const Mesh& other, const Mat4& matrix = Mat4(1));
    /// Adds these triangles as a sub-mesh of their own.
    void AddSubMesh(std::span<const std::uint32_t> triangles);
    /// A coarser copy to draw far away or to cast a shadow with: the vertices in each cell of a grid `cellSize` m
    /// wide that face the same way become one, at their mean, and triangles that collapse are left out. Sub-meshes
    /// stay; shapes and tangents do not.
    Mesh Clustered(float cellSize) const;

    size_t VertexCount() const { return positions.size(); }
    size_t SubMeshCount() const { return subMeshes.empty() ? 1 : subMeshes.size(); }
    SubMesh GetSubMesh(size_t index) const;

    /// The box round every vertex in every shape; worked out on first use and after Changed().
    const Bounds& LocalBounds() const;
    /// m²; how finely the mesh is cut. Kept like the bounds.
    float MeanTriangleArea() const;
    /// Area-weighted over the triangles that share each vertex.
    void RecalculateNormals();
    /// Needs normals and uvs.
    void RecalculateTangents();
    void Changed();

private:
    mutable Bounds bounds;
    mutable bool hasBounds = false;
    mutable float meanTriangleArea = 0;
};

}  // namespace gravlin
