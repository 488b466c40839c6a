/*
 * Turns a model function into a mesh and hangs it on scene objects: Place makes the child, Show
 * adds its renderer and SharedMesh supplies the mesh.
 */
#include "content/kit/place.h"

#include "platform/application.h"
#include "platform/scene/resources.h"

namespace gravlin::kit {

std::shared_ptr<Mesh> SharedMesh(const std::string& key, const Model& model) {
    // The model function never runs when headless, so it must do nothing but build geometry.
    if (Application::IsHeadless()) return nullptr;
    const auto build = [&] {
        MeshBuilder builder;
        model(builder);
        std::shared_ptr<Mesh> mesh = builder.Build();
        mesh->name = key;
        return mesh;
    };
    // The key alone identifies a kept mesh, so it must spell out whatever changes the model, such
    // as a seed or colour; otherwise two variants would share one mesh.
    return key.empty() ? build() : Resources::LoadOrMake<Mesh>("Meshes/" + key, build);
}

MeshRenderer* Show(SceneObject& object, const std::string& key, const Model& model,
                   std::shared_ptr<Material> material) {
    const std::shared_ptr<Mesh> mesh = SharedMesh(key, model);
    if (!mesh) return nullptr;
    return &object.Add<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.mesh = mesh;
        renderer.materials = {material ? material : materials::Matte()};
    });
}

SceneObject& Place(SceneObject& parent, std::string name, const std::string& key, const Model& model,
                   std::shared_ptr<Material> material, Pose pose) {
    SceneObject& object = parent.AddChild(std::move(name), pose.position, pose.rotation);
    Show(object, key, model, std::move(material));
    return object;
}

}  // namespace gravlin::kit
