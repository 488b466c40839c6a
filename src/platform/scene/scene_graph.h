/*
 * Holds all objects in one map ordered by serial number, with indexes by tag and by type that
 * point into it. A registered component goes through `Refresh`, which calls its create, enable and
 * disable handlers and enters it in the phase lists that the `Run` functions walk. Condemned
 * objects and components stay in memory until `DestroyCondemned`.
 */
#pragma once

#include <array>
#include <map>
#include <unordered_map>

#include "platform/scene/scene.h"

namespace gravlin {

/// Owns every object, indexes them and runs their components' handlers. Game code uses `Scene` instead.
class SceneGraph {
public:
    /// Keyed by serial number, so in the order of making.
    template <class T>
    using Ordered = std::map<uint64_t, T>;

    SceneObject& Create(std::string name, Pose localPose, SceneObject* parent);
    // The component's `object` must be set already, since its destroyed mark is read here.
    void Register(Component& component);
    void Retag(SceneObject& object, std::string tag);
    void Assemble(const std::function<void()>& build);
    void WakeAssembled();
    /// Runs whichever of create, enable and disable each component's switches now call for.
    void Refresh(std::vector<Ref<Component>> components);
    void Condemn(SceneObject& object);
    void Condemn(Component& component);
    void DestroyCondemned();
    void DestroyEverything();

    void RunStarts();
    void RunPhysicsStep() { RunPhase(Component::kPhysicsStep, &Component::OnPhysicsStep); }
    void RunFrame() { RunPhase(Component::kFrame, &Component::OnFrame); }
    void RunAfterFrame() { RunPhase(Component::kAfterFrame, &Component::OnAfterFrame); }
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();

    const Ordered<std::unique_ptr<SceneObject>>& Objects() const { return objects; }
    const Ordered<SceneObject*>& ObjectsTagged(std::string_view tag);
    // Gives the live index and not a copy, so components registered later appear in it too. It
    // still holds inactive and condemned components, which callers must filter out.
    const Ordered<Component*>& ComponentsOf(detail::TypeQuery query);
    std::vector<SceneObject*> SceneRoots() const;

private:
    struct TypeIndex {
        bool (*matches)(Component&);
        Ordered<Component*> components;
    };
    // Enlisting appends and clears `sorted`; the next run of the phase sorts the list again before
    // it walks it.
    struct PhaseList {
        std::vector<Ref<Component>> members;
        bool sorted = true;
    };

    static void SortForExecution(std::vector<Ref<Component>>& components);
    void RefreshNow(Component& component);
    void Enlist(Component& component, Component::Phase phase);
    void RunPhase(Component::Phase phase, void (Component::*handler)());
    void ForEachLive(const std::function<void(Component&)>& call);
    void Retire(Component& component);
    const std::vector<TypeIndex*>& IndexesFor(Component& component);

    // Shared by objects and components, so a serial number also tells which of the two kinds of
    // thing was made earlier.
    uint64_t nextSerial = 0;
    Ordered<std::unique_ptr<SceneObject>> objects;
    // `std::less<>` allows a lookup by `std::string_view` without building a string.
    std::map<std::string, Ordered<SceneObject*>, std::less<>> objectsByTag;
    std::unordered_map<std::type_index, TypeIndex> indexBySearchedType;
    // Points at values inside `indexBySearchedType`, which an `unordered_map` does not move when
    // it grows.
    std::unordered_map<std::type_index, std::vector<TypeIndex*>> indexesByConcreteType;

    std::array<PhaseList, Component::kPhaseCount> phases;
    // The depth of nested assemblies. Above zero, components that are not created yet go to
    // `heldBack`.
    int assembling = 0;
    std::vector<Ref<Component>> heldBack;
    std::vector<SceneObject*> condemnedObjects;
    std::vector<Component*> condemnedComponents;
};

}  // namespace gravlin
