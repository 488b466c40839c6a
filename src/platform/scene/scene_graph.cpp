/*
 * Stores the objects and keeps the tag and type indexes in step with them. Destruction has two
 * stages: condemning marks an object with its whole subtree and queues it, and `DestroyCondemned`
 * later runs the last handlers, clears the indexes and frees the memory. A type index is filled at
 * the first search for its type and kept up to date by `Register` from then on.
 */
#include "platform/scene/scene_graph.h"

#include "platform/scene/time.h"

namespace gravlin {

SceneObject& SceneGraph::Create(std::string name, Pose localPose, SceneObject* parent) {
    const uint64_t serial = nextSerial++;
    // Serial numbers only grow, so the new entry belongs at the end and the hint is right.
    SceneObject& object = *objects.emplace_hint(objects.end(), serial, std::make_unique<SceneObject>())->second;
    object.name = std::move(name);
    object.serial = serial;
    object.local = localPose;
    if (Time::InPhysicsStep()) object.madeInStep = Time::StepCount();
    if (parent) {
        object.parent = parent;
        object.layer = parent->layer;
        // Only the effective state is inherited. The object's own switch stays on, so a child made
        // below an inactive parent becomes active together with that parent.
        object.active = parent->active;
        parent->children.push_back(&object);
        // Without this, a child added to a condemned parent would outlive it and keep a pointer to
        // freed memory.
        if (parent->destroyed) Condemn(object);
    }
    return object;
}

void SceneGraph::Register(Component& component) {
    component.serial = nextSerial++;
    for (TypeIndex* index : IndexesFor(component)) index->components.emplace(component.serial, &component);
    if (component.object->destroyed) Condemn(component);
}

void SceneGraph::Retag(SceneObject& object, std::string tag) {
    // The old entry is found by the old tag, so it must go before the tag is overwritten. An empty
    // tag is not indexed, which is how a dying object leaves the index.
    if (!object.tag.empty()) objectsByTag[object.tag].erase(object.serial);
    object.tag = std::move(tag);
    if (!object.tag.empty()) objectsByTag[object.tag].emplace(object.serial, &object);
}

void SceneGraph::Condemn(SceneObject& object) {
    // The flag keeps an object from being queued twice, and with that from being freed twice.
    if (std::exchange(object.destroyed, true)) return;
    condemnedObjects.push_back(&object);
    for (const auto& component : object.components) Condemn(*component);
    for (SceneObject* child : object.children) Condemn(*child);
}

void SceneGraph::Condemn(Component& component) {
    if (!std::exchange(component.destroyed, true)) condemnedComponents.push_back(&component);
}

// The first loop goes by index and asks for the size each time, because handlers can lengthen the
// list as it runs.
void SceneGraph::DestroyCondemned() {
    // Every handler runs before anything is freed, so each still finds its neighbours. Handlers may condemn more.
    for (size_t i = 0; i < condemnedComponents.size(); ++i) Retire(*condemnedComponents[i]);
    // Taken only after the last handler has run, so whatever the handlers condemned is freed in
    // this same pass.
    const std::vector<Component*> deadComponents = std::exchange(condemnedComponents, {});
    const std::vector<SceneObject*> deadObjects = std::exchange(condemnedObjects, {});

    for (Component* component : deadComponents) {
        component->CancelDelayedCalls();
        // The indexes are looked up by the component's concrete type, so this has to happen while
        // the component still exists.
        for (TypeIndex* index : IndexesFor(*component)) index->components.erase(component->serial);
    }
    for (Component* component : deadComponents) {
        auto& siblings = component->object->components;
        const auto slot = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
        // Moved out before its slot is erased, so the component's destructor runs at the end of
        // the round, when the list is whole again.
        const std::unique_ptr<Component> last = std::move(*slot);
        siblings.erase(slot);
    }
    for (SceneObject* object : deadObjects) {
        Retag(*object, "");
        // Only a parent that stays needs its list mended.
        if (object->parent && !object->parent->destroyed) std::erase(object->parent->children, object);
    }
    for (const SceneObject* object : deadObjects) objects.erase(object->serial);
}

void SceneGraph::DestroyEverything() {
    // The scene goes first, as at any load, so that its objects still find the services that they leave.
    for (SceneObject* root : SceneRoots()) Condemn(*root);
    DestroyCondemned();
    // A dying object's handlers may make new objects, so this repeats until none are left. The
    // first round also takes the objects kept across scenes.
    while (!objects.empty()) {
        for (const auto& [serial, object] : objects) Condemn(*object);
        DestroyCondemned();
    }
}

const SceneGraph::Ordered<SceneObject*>& SceneGraph::ObjectsTagged(std::string_view tag) {
    static const Ordered<SceneObject*> kNone;
    const auto found = objectsByTag.find(tag);
    return found == objectsByTag.end() ? kNone : found->second;
}

const SceneGraph::Ordered<Component*>& SceneGraph::ComponentsOf(detail::TypeQuery query) {
    const auto [entry, isNew] = indexBySearchedType.try_emplace(query.type, TypeIndex{query.matches});
    TypeIndex& index = entry->second;
    if (isNew) {
        // The lists kept for each concrete type do not know the new index yet, so they are dropped
        // and rebuilt on demand.
        indexesByConcreteType.clear();
        for (const auto& [serial, object] : objects)
            for (const auto& component : object->components)
                if (query.matches(*component)) index.components.emplace(component->serial, component.get());
    }
    return index.components;
}

// The match is tested once per concrete type, on whichever component of it comes first. That is
// enough because the result of a `dynamic_cast` depends on the concrete type and not on the single
// object.
const std::vector<SceneGraph::TypeIndex*>& SceneGraph::IndexesFor(Component& component) {
    const auto [entry, isNew] = indexesByConcreteType.try_emplace(typeid(component));
    if (isNew)
        for (auto& [type, index] : indexBySearchedType)
            if (index.matches(component)) entry->second.push_back(&index);
    return entry->second;
}

std::vector<SceneObject*> SceneGraph::SceneRoots() const {
    std::vector<SceneObject*> roots;
    for (const auto& [serial, object] : objects)
        if (!object->parent && !object->keptAcrossScenes && !object->destroyed) roots.push_back(object.get());
    return roots;
}

}  // namespace gravlin
