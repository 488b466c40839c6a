#pragma once

#include "platform/physics/simulation/contact_tracker.h"

namespace gravlin {

/// Keeps the solver and the index in step with the scene. Changes are only noted when they happen and worked in before
/// the next step or query, so what stands still costs nothing.
class PhysicsWorld {
public:
    void NoteChanged(Collider& collider) { changed.emplace_back(collider); }
    void Remove(Collider& collider);
    void Add(RigidBody& body) { bodies.push_back(&body); }
    void Remove(RigidBody& body) { std::erase(bodies, &body); }

    void Synchronise();
    void Step();

    ColliderIndex& Index() { return index; }
    Dynamics& Solver() { return dynamics; }
    /// Holds until the next call.
    std::span<Collider* const> SceneryNear(const Bounds& bounds);

private:
    void Place(Collider& collider, bool wasOnlyCarried);

    Dynamics dynamics;
    ColliderIndex index;
    ContactTracker contacts{index};
    std::vector<RigidBody*> bodies;
    std::vector<Ref<Collider>> changed;
    std::vector<Collider*> nearby;
};

}  // namespace gravlin
