/*
 * Carries changes of colliders into the solver and the index, and runs the step. Changed colliders
 * wait in a list that Synchronise empties through Place, which hands those without a usable shape
 * to Remove. Step works the list off before the solver runs and again after it, so that the
 * trigger tests see what the bodies have changed.
 */
#include "platform/physics/simulation/physics_world.h"

#include "platform/core/random.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/time.h"

namespace gravlin {
namespace {

/// Scenery is built row by row, and trees filled in that order grow as lopsided as lists.
void ScatterIfMany(std::vector<Ref<Collider>>& colliders) {
    constexpr int kMany = 200;
    const int count = static_cast<int>(colliders.size());
    if (count < kMany) return;
    Random random;
    for (int i = 0; i < count; ++i) std::swap(colliders[i], colliders[random.Int(i, count)]);
}

/// What the solver holds hard: all of it, or what lies deeper than its give.
Solid HardCore(Solid solid, float give) {
    constexpr float kThinnest = 0.05f;  // m
    // A half size of 0.5 with a give of 0.1 becomes 0.4, and one of 0.12 stops at 0.05. The index
    // still gets the full shape.
    if (give > 0 && solid.shape.kind == Shape::Kind::Box)
        solid.shape.halfSize = glm::max(solid.shape.halfSize - give, kThinnest);
    return solid;
}

}  // namespace

void PhysicsWorld::Remove(Collider& collider) {
    index.Remove(collider);
    collider.scenery.reset();
    if (RigidBody* body = std::exchange(collider.body, nullptr)) body->NotePartsChanged();
    // Comes last because it tells listeners, who should find the collider already out of the
    // index.
    contacts.Forget(collider);
}

void PhysicsWorld::Synchronise() {
    ScatterIfMany(changed);
    // A listener that is told of an exit may change more colliders, or make a query.
    while (!changed.empty()) {
        Collider* collider = changed.back();
        changed.pop_back();
        if (!collider) continue;
        const Collider::Change change = std::exchange(collider->change, Collider::Change::None);
        if (collider->IsLive()) Place(*collider, change == Collider::Change::CarriedByBody);
    }
}

void PhysicsWorld::Place(Collider& collider, bool wasOnlyCarried) {
    const std::optional<Shape> shape = collider.WorldShape();
    if (!shape || !IsFinite(shape->center + shape->halfSize) || !IsFinite(shape->rotation)) return Remove(collider);
    collider.placed = {&collider, *shape, collider.friction, collider.bounciness};
    // A collider that its body merely carried keeps its part in the solver. Otherwise its scenery
    // is rebuilt, and both the old body and the new one are told.
    if (!wasOnlyCarried) {
        RigidBody* body = collider.AttachedBody();
        if (collider.body && collider.body != body) collider.body->NotePartsChanged();
        collider.body = body;
        collider.scenery.reset();
        if (body) {
            body->NotePartsChanged();
        } else if (!collider.isTrigger) {
            collider.scenery = std::make_unique<Dynamics::Scenery>(dynamics, HardCore(collider.placed, collider.give));
        }
    }
    index.Place(collider);
    contacts.NoteMoved(collider);
}

void PhysicsWorld::Step() {
    Synchronise();
    bool isAnyAwake = false;
    // The |= calls BeginStep on each body even after one has been found awake, where || would stop
    // calling.
    for (RigidBody* body : bodies) isAnyAwake |= body->BeginStep(*this);
    if (isAnyAwake) {
        dynamics.Step(Time::kPhysicsStep);
        for (RigidBody* body : bodies) body->EndStep(*this);
        Synchronise();
    }
    contacts.ReportVisits();
    if (isAnyAwake) contacts.ReportCollisions(dynamics);
}

std::span<Collider* const> PhysicsWorld::SceneryNear(const Bounds& bounds) {
    nearby.clear();
    index.Collect(bounds, {.scenery = true}, nearby);
    return nearby;
}

}  // namespace gravlin
