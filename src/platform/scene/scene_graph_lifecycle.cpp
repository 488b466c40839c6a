/*
 * Decides which handlers a component is due and runs them in execution order. Handlers may flip
 * switches, add components or condemn them while a list is being walked, so the state is read
 * again before each call and the lists hold `Ref`s, which can turn out empty. Each handler runs
 * inside `Guarded`.
 */
#include "platform/scene/guarded.h"
#include "platform/scene/scene_graph.h"

namespace gravlin {

// Assemblies nest: when an inner one ends, the depth falls from 2 to 1 and nothing wakes; only the
// outermost end reaches 0.
void SceneGraph::Assemble(const std::function<void()>& build) {
    ++assembling;
    Guarded(build);
    if (--assembling == 0) WakeAssembled();
}

void SceneGraph::WakeAssembled() {
    // At a depth above zero, `Refresh` would hold everything back again. The old depth returns
    // afterwards, so what the rest of `build` adds waits as before.
    const int depth = std::exchange(assembling, 0);
    Refresh(std::exchange(heldBack, {}));
    assembling = depth;
}

void SceneGraph::Refresh(std::vector<Ref<Component>> components) {
    SortForExecution(components);
    for (Component* component : components) {
        if (!component) continue;
        // Only components that are not created yet are held. Switching a created one during an
        // assembly takes effect at once.
        if (assembling > 0 && !component->created) {
            heldBack.emplace_back(component);
        } else {
            Guarded([&] { RefreshNow(*component); });
        }
    }
}

void SceneGraph::RefreshNow(Component& component) {
    // Each handler may flip the switches again, so they are read afresh after it.
    const auto isAwake = [&] { return component.object->active && !component.destroyed; };
    // Routines end when the object goes inactive. Disabling just the component does not stop them
    // here.
    if (!component.object->active) component.StopAllRoutines();
    // Marked as created before the call, so a refresh from within `OnCreate` does not create it
    // twice.
    if (isAwake() && !std::exchange(component.created, true)) component.OnCreate();
    const bool live = isAwake() && component.enabled && component.created;
    // `live` remembers what was last reported. If `OnCreate` caused a nested refresh that already
    // enabled the component, the outer call finds no change and returns.
    if (std::exchange(component.live, live) == live) return;
    if (!live) return component.OnDisable();
    for (int phase = 0; phase < Component::kPhaseCount; ++phase) Enlist(component, Component::Phase(phase));
    component.OnEnable();
}

// A component that never woke gets neither handler, and one that is already disabled gets only
// `OnDestroy`.
void SceneGraph::Retire(Component& component) {
    component.StopAllRoutines();
    if (std::exchange(component.live, false)) Guarded([&] { component.OnDisable(); });
    if (component.created) Guarded([&] { component.OnDestroy(); });
}

void SceneGraph::SortForExecution(std::vector<Ref<Component>>& components) {
    // Lists this short are returned as they are, empty references included, so callers still have
    // to test for those.
    if (components.size() < 2) return;
    std::erase(components, nullptr);
    // The serial number settles equal execution orders, so the older component goes first.
    std::ranges::sort(components, {},
                      [](const Ref<Component>& c) { return std::pair(c->ExecutionOrder(), c->serial); });
}

void SceneGraph::Enlist(Component& component, Component::Phase phase) {
    // The `listed` mark keeps a component that is disabled and enabled again between two passes
    // from being entered twice.
    if (!component.wants[phase] || std::exchange(component.listed[phase], true)) return;
    phases[phase].members.emplace_back(component);
    phases[phase].sorted = false;
}

void SceneGraph::RunStarts() {
    // An `OnStart` may enable further components, and their starts run in this same call.
    while (!phases[Component::kStart].members.empty()) {
        std::vector<Ref<Component>> starting = std::exchange(phases[Component::kStart].members, {});
        SortForExecution(starting);
        for (Component* component : starting) {
            if (!component) continue;
            // Cleared before the checks, so a component that was disabled before its start can be
            // enlisted again when it is next enabled. Its wish to start is kept until then.
            component->listed[Component::kStart] = false;
            if (!component->live || component->destroyed) continue;
            component->wants[Component::kStart] = false;
            Guarded([&] { component->OnStart(); });
        }
    }
}

void SceneGraph::RunPhase(Component::Phase phase, void (Component::*handler)()) {
    RunStarts();
    PhaseList& list = phases[phase];
    if (!std::exchange(list.sorted, true)) SortForExecution(list.members);
    // Components enlisted during the pass lie beyond `count` and wait for the next one. Those that
    // have yet to start are skipped.
    for (size_t i = 0, count = list.members.size(); i < count; ++i) {
        Component* component = list.members[i];
        if (component && component->live && !component->destroyed && !component->wants[Component::kStart])
            Guarded([&] { (component->*handler)(); });
    }
    // Dropping a component also clears its mark, so that enabling it later can enlist it again.
    std::erase_if(list.members, [phase](Component* component) {
        return !component || !(component->listed[phase] = component->live && component->wants[phase]);
    });
}

void SceneGraph::ForEachLive(const std::function<void(Component&)>& call) {
    // Works on a copy, because handlers may add objects and components.
    std::vector<Ref<Component>> all;
    for (const auto& [serial, object] : objects)
        for (const auto& component : object->components) all.emplace_back(*component);
    SortForExecution(all);
    for (Component* component : all)
        if (component && component->live) Guarded([&] { call(*component); });
}

void SceneGraph::NotifyFocus(bool focused) {
    ForEachLive([focused](Component& component) { component.OnFocus(focused); });
}

void SceneGraph::NotifyPause(bool paused) {
    ForEachLive([paused](Component& component) { component.OnPause(paused); });
}

void SceneGraph::NotifyQuit() {
    ForEachLive([](Component& component) { component.OnQuit(); });
}

}  // namespace gravlin
