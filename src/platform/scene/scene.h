#pragma once

#include <typeindex>

#include "platform/scene/scene_object.h"

namespace gravlin {

/// A recipe for an object: `build` is handed a new, named and posed object, and adds components and children to it.
/// A template that ends with `SetActive(false)` gives an object whose handlers wait until it is switched on.
struct ObjectTemplate {
    std::string name;
    std::function<void(SceneObject&)> build;

    explicit operator bool() const { return build != nullptr; }
};

namespace detail {
struct TypeQuery {
    std::type_index type;
    bool (*matches)(Component&);
};
std::vector<Component*> FindComponents(TypeQuery query, Inactive inactive, size_t most);

template <class T>
TypeQuery QueryFor() {
    return {typeid(T), [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; }};
}
}  // namespace detail

/// Everything that exists now: the loaded scene's objects and those kept across loads. Searches answer oldest first.
namespace Scene {

SceneObject& Create(std::string name, Vec3 position = {}, Quat rotation = {});
/// `pose` is relative to `parent` when there is one.
SceneObject& Instantiate(const ObjectTemplate& objectTemplate, Pose pose = {}, SceneObject* parent = nullptr);
/// Holds back the handlers of everything that `build` makes until it returns.
void Assemble(const std::function<void()>& build);
/// From inside `build`: lets the handlers of what stands so far run, so that the rest can rely on it.
void WakeAssembled();

/// A new object with one component.
template <class T>
T& CreateWith(std::string name) {
    return Create(std::move(name)).Add<T>();
}

template <class T>
T* Find(Inactive inactive = Inactive::Skip) {
    const std::vector<Component*> found = detail::FindComponents(detail::QueryFor<T>(), inactive, 1);
    return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
}

template <class T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<T*> found;
    for (Component* component : detail::FindComponents(detail::QueryFor<T>(), inactive, SIZE_MAX))
        found.push_back(dynamic_cast<T*>(component));
    return found;
}

SceneObject* FindTagged(std::string_view tag);
std::vector<SceneObject*> FindAllTagged(std::string_view tag, Inactive inactive = Inactive::Skip);
/// Walks every object: not for each frame.
SceneObject* FindNamed(std::string_view name, Inactive inactive = Inactive::Skip);
/// The loaded scene's own top-level objects, without those kept across loads.
std::vector<SceneObject*> Roots();
size_t ObjectCount();

}  // namespace Scene
}  // namespace gravlin
