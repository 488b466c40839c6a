/*
 * Puts meshes on scene objects, to be seen, collided with or both, and supplies the triangles for
 * grid-shaped ones. Renderers and colliders are reused when present, so showing a new mesh on the
 * same object replaces the old one.
 */
#include "world/surfaces.h"

#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"

namespace gravlin::Morvenda {

std::shared_ptr<Material> CreateDefaultMaterial(Color color) {
    return MakeMaterial({.name = "Default", .color = color});
}

MeshRenderer& ShowMesh(SceneObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    MeshRenderer& renderer = object.GetOrAdd<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    // Without a material each call makes a new one, so recolouring it does not affect other
    // objects.
    renderer.SetMainMaterial(material ? std::move(material) : CreateDefaultMaterial());
    return renderer;
}

void CollideWithMesh(SceneObject& object, const Mesh& mesh) {
    object.GetOrAdd<MeshCollider>().SetMesh(mesh.positions, mesh.indices);
}

MeshRenderer& LayGround(SceneObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    // Must come before ShowMesh, which takes the pointer away. The mesh may not be null.
    CollideWithMesh(object, *mesh);
    MeshRenderer& renderer = ShowMesh(object, std::move(mesh), std::move(material));
    renderer.castsShadow = false;
    return renderer;
}

void AddGridTriangles(Mesh& mesh, int columns, int rows) {
    // A row of cells has one more vertex than it has columns.
    const uint32_t stride = columns + 1;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Indices count from 0, so the grid's vertices must be the first in the mesh. With two
            // columns the stride is 3, and the first cell gives 0, 3, 1 and 1, 3, 4.
            const uint32_t a = row * stride + column;
            mesh.indices.insert(mesh.indices.end(), {a, a + stride, a + 1, a + 1, a + stride, a + stride + 1});
        }
    }
}

}  // namespace gravlin::Morvenda
