#pragma once

#include <memory>
#include <vector>

#include "platform/core/color.h"
#include "platform/render/renderer.h"

namespace gravlin {

class Animator;
struct Instance;
struct Material;
struct Mesh;

/// Draws a mesh at its object's pose, moved by the Animator on that object or above it, if there is one.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;  ///< one a sub-mesh; the last serves any that are left
    Color tint{1, 1, 1, 1};                            ///< varies the colour without splitting the batch
    bool castsShadow = true;
    bool receivesShadow = true;
    float maxDistance = 0;          ///< m beyond which it is not drawn; 0 for no limit
    std::shared_ptr<Mesh> farMesh;  ///< a simpler mesh, drawn beyond farDistance
    float farDistance = 40;         ///< m
    /// A simpler mesh that casts the shadow instead, where the shadow map is too coarse to show the detail.
    std::shared_ptr<Mesh> shadowMesh;

    /// The first material, or empty.
    std::shared_ptr<Material> MainMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    void SetMainMaterial(std::shared_ptr<Material> material);

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;

protected:
    void OnStart() override;
    void DrawOne(DrawList& list, Instance instance) const;

private:
    Ref<Animator> animator;
};

/// Draws one mesh many times without an object for each. Every copy is culled on its own.
class InstancedRenderer : public MeshRenderer {
public:
    struct Copy {
        Mat4 matrix{1};  ///< in the object's space
        Color tint{1, 1, 1, 1};
    };

    std::vector<Copy> copies;

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;
};

}  // namespace gravlin
