/*
 * Answers ray and overlap queries on the shared physics world and passes the engine's step on to
 * it. A query synchronises the world, collects candidates from the index by their bounds, drops
 * those that the filter refuses, and only then runs the exact shape test.
 */
#include "platform/physics/physics.h"

#include "platform/core/global.h"
#include "platform/physics/simulation/physics_world.h"

namespace gravlin::Physics {
namespace {

ColliderKinds KindsOf(const QueryFilter& filter) {
    return {.scenery = true, .bodies = true, .triggers = filter.includeTriggers};
}

bool Passes(const Collider& collider, const QueryFilter& filter) {
    // An empty `accept` lets everything through, and a set one is asked only about colliders in
    // the wanted layers.
    return (filter.layers & LayerBit(collider.Object().layer)) && (!filter.accept || filter.accept(collider));
}

std::vector<Collider*> OverlapShape(const Shape& shape, const QueryFilter& filter) {
    PhysicsWorld& world = Global<PhysicsWorld>();
    world.Synchronise();
    std::vector<Collider*> found;
    world.Index().Collect(BoundsOf(shape), KindsOf(filter), found);
    std::erase_if(found, [&](const Collider* collider) {
        return !Passes(*collider, filter) || !Overlap(shape, collider->PlacedShape());
    });
    return found;
}

}  // namespace

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, const QueryFilter& filter) {
    const Ray ray{origin, Normalized(direction)};
    if (ray.direction == Vec3{}) return std::nullopt;
    PhysicsWorld& world = Global<PhysicsWorld>();
    world.Synchronise();
    std::vector<Collider*> candidates;
    world.Index().Collect(ray, maxDistance, KindsOf(filter), candidates);
    // Has to come before the search for the nearest: a refused collider at 2 m would otherwise
    // hide an accepted one at 5 m.
    std::erase_if(candidates, [&](const Collider* collider) { return !Passes(*collider, filter); });
    return NearestHit(candidates, ray, maxDistance);
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter) {
    return OverlapShape({.kind = Shape::Kind::Sphere, .center = center, .halfSize = Vec3{radius}}, filter);
}

std::vector<Collider*> OverlapBox(Vec3 center, Vec3 size, Quat rotation, const QueryFilter& filter) {
    // `size` is the full edge length, so 2 m becomes a half size of 1 m.
    return OverlapShape({.center = center, .rotation = rotation, .halfSize = size / 2.0f}, filter);
}

void Step() {
    Global<PhysicsWorld>().Step();
}

}  // namespace gravlin::Physics
