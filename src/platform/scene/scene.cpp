/*
 * Forwards the public scene calls to the one global graph. The searches walk maps keyed by serial
 * number, which is what puts the oldest first, and they pass over what is condemned but not yet
 * freed.
 */
#include "platform/scene/scene.h"

#include "platform/core/global.h"
#include "platform/scene/scene_graph.h"

namespace gravlin {
namespace {

SceneGraph& Graph() {
    return Global<SceneGraph>();
}

// `IsActive` takes the ancestors into account, so an object that is switched on below an inactive
// parent is still skipped unless inactive ones are included.
bool IsFindable(const SceneObject& object, Inactive inactive) {
    return !object.IsDestroyed() && (object.IsActive() || inactive == Inactive::Include);
}

}  // namespace

std::vector<Component*> detail::FindComponents(TypeQuery query, Inactive inactive, size_t most) {
    std::vector<Component*> found;
    for (const auto& [serial, component] : Graph().ComponentsOf(query)) {
        // A component can be destroyed while its object lives on, so both are checked.
        if (!component->IsDestroyed() && IsFindable(component->Object(), inactive)) found.push_back(component);
        // With `most` at 1 the walk ends at the first match; with `SIZE_MAX` it goes through the
        // whole index.
        if (found.size() == most) break;
    }
    return found;
}

SceneObject& Scene::Create(std::string name, Vec3 position, Quat rotation) {
    return Graph().Create(std::move(name), {position, rotation}, nullptr);
}

SceneObject& Scene::Instantiate(const ObjectTemplate& objectTemplate, Pose pose, SceneObject* parent) {
    SceneObject& object = Graph().Create(objectTemplate.name, pose, parent);
    // A template without `build` gives a bare object with its name and pose. Inside another
    // assembly, the new components keep waiting when this one ends, until the outer one wakes
    // them.
    if (objectTemplate) Assemble([&] { objectTemplate.build(object); });
    return object;
}

void Scene::Assemble(const std::function<void()>& build) {
    Graph().Assemble(build);
}

void Scene::WakeAssembled() {
    Graph().WakeAssembled();
}

SceneObject* Scene::FindTagged(std::string_view tag) {
    for (const auto& [serial, object] : Graph().ObjectsTagged(tag))
        if (IsFindable(*object, Inactive::Skip)) return object;
    return nullptr;
}

std::vector<SceneObject*> Scene::FindAllTagged(std::string_view tag, Inactive inactive) {
    std::vector<SceneObject*> found;
    for (const auto& [serial, object] : Graph().ObjectsTagged(tag))
        if (IsFindable(*object, inactive)) found.push_back(object);
    return found;
}

SceneObject* Scene::FindNamed(std::string_view name, Inactive inactive) {
    for (const auto& [serial, object] : Graph().Objects())
        if (object->name == name && IsFindable(*object, inactive)) return object.get();
    return nullptr;
}

std::vector<SceneObject*> Scene::Roots() {
    return Graph().SceneRoots();
}
// Also counts inactive objects, those kept across loads, and condemned ones that are not freed
// yet.
size_t Scene::ObjectCount() {
    return Graph().Objects().size();
}

}  // namespace gravlin
