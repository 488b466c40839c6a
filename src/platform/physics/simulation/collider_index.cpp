/*
 * Keeps colliders in three trees and finds those that a box or a ray may touch, from which
 * NearestHit picks the closest by exact test. A collider remembers its own tree and leaf, so it
 * can be moved or removed without a search; a null tree means that it is not in the index.
 */
#include "platform/physics/simulation/collider_index.h"

namespace gravlin {

void ColliderIndex::Place(Collider& collider) {
    // Being a trigger counts before having a body, so a body's trigger goes among the triggers.
    ColliderTree& home = collider.isTrigger ? triggers : collider.body ? bodies : scenery;
    const Bounds bounds = BoundsOf(collider.PlacedShape());
    if (collider.tree == &home) return home.Move(collider.leaf, bounds);
    // Comes before the new tree is noted, while the collider still names its old tree and leaf.
    Remove(collider);
    collider.tree = &home;
    collider.leaf = home.Insert(collider, bounds);
}

void ColliderIndex::Remove(Collider& collider) {
    if (collider.tree) std::exchange(collider.tree, nullptr)->Remove(collider.leaf);
}

void ColliderIndex::Collect(const Bounds& bounds, ColliderKinds kinds, std::vector<Collider*>& found) {
    if (kinds.scenery) scenery.Collect(bounds, found);
    if (kinds.bodies) bodies.Collect(bounds, found);
    if (kinds.triggers) triggers.Collect(bounds, found);
}

void ColliderIndex::Collect(const Ray& ray, float maxDistance, ColliderKinds kinds, std::vector<Collider*>& found) {
    if (kinds.scenery) scenery.Collect(ray.origin, ray.direction, maxDistance, found);
    if (kinds.bodies) bodies.Collect(ray.origin, ray.direction, maxDistance, found);
    if (kinds.triggers) triggers.Collect(ray.origin, ray.direction, maxDistance, found);
}

std::optional<RaycastHit> NearestHit(std::span<Collider* const> colliders, const Ray& ray, float maxDistance) {
    std::optional<RaycastHit> nearest;
    for (Collider* collider : colliders) {
        const std::optional<SurfaceHit> hit = CastRay(collider->PlacedShape(), ray.origin, ray.direction, maxDistance);
        if (!hit) continue;
        nearest = {collider, ray.At(hit->distance), hit->normal, hit->distance};
        // Shortens the ray for the colliders that follow: after a hit at 8 m, one at 12 m is out
        // of reach.
        maxDistance = hit->distance;
    }
    return nearest;
}

}  // namespace gravlin
