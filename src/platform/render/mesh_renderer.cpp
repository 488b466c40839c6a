/*
 * Decides whether a mesh goes into the draw list, and in which form. Both kinds of renderer pass
 * each instance through DrawOne, which culls it, applies the animator's pose, and chooses between
 * the full, far and shadow meshes. One entry is then added for each sub-mesh that has a material.
 */
#include "platform/render/mesh_renderer.h"

#include <algorithm>

#include "platform/render/animator.h"
#include "platform/render/draw_list.h"
#include "platform/render/mesh.h"

namespace gravlin {

void MeshRenderer::SetMainMaterial(std::shared_ptr<Material> material) {
    if (materials.empty()) materials.resize(1);
    materials.front() = std::move(material);
}

void MeshRenderer::OnStart() {
    animator = Object().GetAbove<Animator>();
}

Bounds MeshRenderer::WorldBounds() const {
    // With nothing to draw, the box shrinks to the object's position.
    if (!mesh || mesh->positions.empty()) return Bounds::Around(Object().Position(), {});
    return mesh->LocalBounds().Transformed(Object().WorldMatrix());
}

void MeshRenderer::Draw(DrawList& list) const {
    DrawOne(list, {Object().DrawnMatrix(), tint});
}

void MeshRenderer::DrawOne(DrawList& list, Instance instance) const {
    if (!mesh || mesh->positions.empty() || materials.empty()) return;
    DrawList::Sight sight = list.Look(mesh->LocalBounds().Transformed(instance.matrix), castsShadow, receivesShadow);
    if (!sight) return;
    // The list's detail distance stretches both limits: at 2, a farDistance of 40 is reached 80 m
    // away.
    const float distance = sight.distance / list.DetailDistance();
    if (maxDistance > 0 && distance > maxDistance) return;

    if (animator) {
        const AnimationPose pose = animator->Pose();
        instance.shapeWeights = pose.shapeWeights;
        // Column 3 is the translation. The offset is in the mesh's space, so it follows the
        // object's rotation and scale.
        instance.matrix[3] = instance.matrix * Vec4(pose.offset, 1);
    }
    const auto add = [&](const Mesh& drawn, const DrawList::Sight& as) {
        for (size_t i = 0; i < drawn.SubMeshCount(); ++i) {
            // With 2 materials and 4 sub-meshes the choice runs 0, 1, 1, 1. An empty slot leaves
            // its sub-mesh out.
            const Material* material = materials[std::min(i, materials.size() - 1)].get();
            if (material) list.Add({&drawn, i, material, as, instance});
        }
    };
    // Splits one sight in two: the shadow mesh casts but is not seen, and the visible mesh no
    // longer casts. Without clearing both flags the object would be drawn or cast twice.
    if (shadowMesh && sight.casts) {
        DrawList::Sight shadow = sight;
        shadow.seen = false;
        sight.casts = false;
        add(*shadowMesh, shadow);
        if (!sight.seen) return;
    }
    add(farMesh && distance > farDistance ? *farMesh : *mesh, sight);
}

Bounds InstancedRenderer::WorldBounds() const {
    if (!mesh || copies.empty()) return MeshRenderer::WorldBounds();
    // The copies are gathered in the object's space and the joined box is transformed once, so it
    // can be looser than the copies need.
    Bounds bounds;
    for (const Copy& copy : copies) bounds.Include(mesh->LocalBounds().Transformed(copy.matrix));
    return bounds.Transformed(Object().WorldMatrix());
}

void InstancedRenderer::Draw(DrawList& list) const {
    const Mat4 matrix = Object().DrawnMatrix();
    for (const Copy& copy : copies) DrawOne(list, {matrix * copy.matrix, tint * copy.tint});
}

}  // namespace gravlin
