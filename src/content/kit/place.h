#pragma once

#include "content/kit/materials.h"
#include "content/kit/mesh_builder.h"
#include "platform/render/mesh_renderer.h"

namespace gravlin::kit {

using Model = std::function<void(MeshBuilder&)>;

/// The mesh that `model` makes, built once for each `key`; with an empty key it is built afresh and not kept.
/// None when headless.
std::shared_ptr<Mesh> SharedMesh(const std::string& key, const Model& model);

/// Makes `object` draw the shared mesh, matte unless told. None, and nothing built, when headless.
MeshRenderer* Show(SceneObject& object, const std::string& key, const Model& model,
                   std::shared_ptr<Material> material = nullptr);

/// A new child that shows the shared mesh. When headless it is an empty object, which can still carry a collider.
SceneObject& Place(SceneObject& parent, std::string name, const std::string& key, const Model& model,
                   std::shared_ptr<Material> material = nullptr, Pose pose = {});

}  // namespace gravlin::kit
