#pragma once

#include <memory>
#include <string>

#include "platform/core/color.h"

namespace gravlin {
class MeshRenderer;
class SceneObject;
struct Material;
struct Mesh;
}  // namespace gravlin

namespace gravlin::Morvenda {

/// A new plain lit material, for a surface whose profile names none.
std::shared_ptr<Material> CreateDefaultMaterial(Color color = kWhite);

/// Draws `mesh` on `object` in `material`, or in a default one. The renderer is added when missing.
MeshRenderer& ShowMesh(SceneObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
/// Makes `mesh` the solid shape of `object`. The collider is added when missing.
void CollideWithMesh(SceneObject& object, const Mesh& mesh);
/// Both of the above: something to drive on. Ground lies flat, so it casts no shadow.
MeshRenderer& LayGround(SceneObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

/// Appends two upward triangles for each cell of a grid whose vertices run row by row along x, rows along z.
void AddGridTriangles(Mesh& mesh, int columns, int rows);

}  // namespace gravlin::Morvenda
