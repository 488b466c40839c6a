/*
 * Changes the object tree and passes the consequences on to the graph. An object is active when
 * its own switch is on and its parent is active; a change to either spreads down the tree first,
 * and only then are the affected components refreshed in one batch. Handlers therefore see the
 * whole subtree in its new state.
 */
#include "platform/scene/scene_object.h"

#include "platform/core/global.h"
#include "platform/core/log.h"
#include "platform/scene/scene_graph.h"

namespace gravlin {

void SceneObject::SetTag(std::string value) {
    Global<SceneGraph>().Retag(*this, std::move(value));
}

void SceneObject::SetActive(bool value) {
    selfActive = value;
    RefreshActive();
}

void SceneObject::Destroy() {
    Global<SceneGraph>().Condemn(*this);
}

void SceneObject::KeepAcrossScenes() {
    // Detached first, with its world pose kept, since being kept across scenes is looked at only
    // on objects without a parent.
    SetParent(nullptr);
    keptAcrossScenes = true;
}

SceneObject& SceneObject::Root() {
    return parent ? parent->Root() : *this;
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition, Quat localRotation) {
    return Global<SceneGraph>().Create(std::move(childName), {localPosition, localRotation}, this);
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (newParent == parent) return;
    // A cycle would make the recursion in `Root` and `IsWithin` endless. `IsWithin` counts the
    // object itself, so it cannot become its own parent either.
    if (newParent && newParent->IsWithin(*this)) return Log::Error("[Engine] '{}' cannot go below itself.", name);
    // Both are worked out from the old parent, so they must be read before it is replaced.
    const Pose pose = WorldPose();
    const Vec3 scale = WorldScale();
    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.push_back(this);
    InvalidateWorld();
    if (keep == Keep::WorldPose) {
        // Divides out the new parent's scale: a world scale of 6 below a parent of scale 2 becomes
        // a local 3.
        SetLocalScale(parent ? scale / parent->WorldScale() : scale);
        SetPose(pose);
    }
    SkipInterpolation();
    // Comes before `RefreshActive`, so that joining a condemned parent does not create or enable
    // components that are about to go.
    if (parent && parent->destroyed) Destroy();
    RefreshActive();
}

void SceneObject::SetSiblingIndex(size_t index) {
    if (!parent) return;
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // The index counts the siblings without this object. Among three children, an index of 5 is
    // cut to 2, the end of the remaining two. A root has no such list and is left alone.
    siblings.insert(siblings.begin() + std::min(index, siblings.size()), this);
}

void SceneObject::DestroyChildren() {
    // Destroying only marks the children, so the list does not change during the loop.
    for (SceneObject* child : children) child->Destroy();
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (SceneObject* child : children)
        if (!child->destroyed && child->name == childName) return child;
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view descendantName) const {
    for (SceneObject* child : children) {
        if (child->destroyed) continue;
        if (child->name == descendantName) return child;
        if (SceneObject* found = child->FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Component& SceneObject::Adopt(std::unique_ptr<Component> component) {
    // `Register` reads the object through this pointer, so it is set first.
    component->object = this;
    Global<SceneGraph>().Register(*component);
    // The list holds pointers, so the returned reference stays valid when the list grows.
    return *components.emplace_back(std::move(component));
}

void SceneObject::Wake(Component& component) {
    Global<SceneGraph>().Refresh({&component});
}

void SceneObject::RefreshActive() {
    std::vector<Ref<Component>> changed;
    SpreadActive(changed);
    if (!changed.empty()) Global<SceneGraph>().Refresh(std::move(changed));
}

void SceneObject::SpreadActive(std::vector<Ref<Component>>& changed) {
    const bool now = selfActive && (!parent || parent->active);
    // Descendants depend on this object only through `active`, so if that stays the same the whole
    // branch does. Switching on an object below an inactive parent ends here, with nothing to
    // refresh.
    if (std::exchange(active, now) == now) return;
    for (const auto& component : components) changed.emplace_back(*component);
    for (SceneObject* child : children) child->SpreadActive(changed);
}

}  // namespace gravlin
