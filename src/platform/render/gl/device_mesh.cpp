/*
 * Keeps a mesh's vertex array and buffers on the device and fills them when the mesh is bound.
 * BindMesh finds or makes the copy, binds its vertex array and uploads only if the mesh is marked
 * stale. The indices are checked at upload and the verdict is kept in the copy, so later binds
 * answer without another check.
 */
#include "platform/render/gl/device_mesh.h"

#include "platform/core/log.h"
#include "platform/render/gl/gl_object.h"

namespace gravlin::gl {
namespace {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color32 color;
};

struct DeviceMesh : DeviceCopy::Data {
    bool IsLive() const { return array.IsLive(); }

    VertexArray array;
    Buffer vertices, indices, shapes;
    bool sound = false;
};

template <class T>
T ValueOr(const std::vector<T>& list, size_t index, T fallback) {
    // Lets a mesh leave out normals, uvs or colours, or list fewer of them than positions.
    return index < list.size() ? list[index] : fallback;
}

bool IsSound(const Mesh& mesh) {
    const auto isVertex = [&](uint32_t index) { return index < mesh.VertexCount(); };
    const auto fits = [&](Mesh::SubMesh part) {
        // Widened before the addition, so that a narrower sum cannot wrap round and seem to fit.
        return size_t{part.firstIndex} + part.indexCount <= mesh.indices.size();
    };
    return std::ranges::all_of(mesh.indices, isVertex) && std::ranges::all_of(mesh.subMeshes, fits);
}

void UploadShapes(const Mesh& mesh, const Buffer& buffer) {
    std::vector<std::array<Vec3, Mesh::kMaxShapes>> offsets(mesh.VertexCount());
    for (size_t shape = 0; shape < std::min(mesh.shapes.size(), Mesh::kMaxShapes); ++shape) {
        for (size_t i = 0; i < offsets.size(); ++i) {
            // Shapes are sent as offsets from the base position, so a vertex that a shape does not
            // list stays where it is.
            offsets[i][shape] = ValueOr(mesh.shapes[shape], i, mesh.positions[i]) - mesh.positions[i];
        }
    }
    Fill(GL_ARRAY_BUFFER, buffer, offsets, GL_STATIC_DRAW);
    // Every slot is set up, even for a mesh with fewer shapes; the unused ones hold zero offsets.
    for (size_t shape = 0; shape < Mesh::kMaxShapes; ++shape) {
        SetAttribute(kShapeOffsets + shape, 3, GL_FLOAT, sizeof offsets[0], shape * sizeof(Vec3));
    }
}

void Upload(const Mesh& mesh, DeviceMesh& copy) {
    copy.sound = IsSound(mesh);
    // The stale flag is already cleared here, so a bad mesh warns once and not on every bind.
    if (!copy.sound) return Log::Warning("[Graphics] Mesh '{}' has indices out of range and is not drawn", mesh.name);

    std::vector<Vertex> vertices(mesh.VertexCount());
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {mesh.positions[i], ValueOr(mesh.normals, i, kUp), ValueOr(mesh.uvs, i, {}),
                       ValueOr(mesh.colors, i, {})};
    }
    // The bound vertex array remembers this index buffer and the attributes below, so BindMesh
    // must bind it first.
    Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.indices, GL_STATIC_DRAW);
    Fill(GL_ARRAY_BUFFER, copy.vertices, vertices, GL_STATIC_DRAW);
    SetAttribute(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(kNormal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    SetAttribute(kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    if (!mesh.shapes.empty()) UploadShapes(mesh, copy.shapes);
}

}  // namespace

bool BindMesh(const Mesh& mesh) {
    DeviceMesh& copy = CopyOf<DeviceMesh>(mesh.device);
    glBindVertexArray(copy.array);
    // Has to follow CopyOf, which marks the mesh stale when it makes a new copy.
    if (std::exchange(mesh.device.stale, false)) Upload(mesh, copy);
    return copy.sound;
}

}  // namespace gravlin::gl
