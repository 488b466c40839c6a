#pragma once

#include <span>

#include "platform/physics/collider.h"
#include "platform/physics/geometry/collider_tree.h"

namespace gravlin {

struct ColliderKinds {
    bool scenery = false;
    bool bodies = false;
    bool triggers = false;
};

/// Every placed collider, by kind and by place.
class ColliderIndex {
public:
    void Place(Collider& collider);
    void Remove(Collider& collider);

    /// These two append candidates, which still need the exact test.
    void Collect(const Bounds& bounds, ColliderKinds kinds, std::vector<Collider*>& found);
    void Collect(const Ray& ray, float maxDistance, ColliderKinds kinds, std::vector<Collider*>& found);

    bool IsTrigger(const Collider& collider) const { return collider.tree == &triggers; }

private:
    ColliderTree scenery;
    ColliderTree bodies;
    ColliderTree triggers;
};

std::optional<RaycastHit> NearestHit(std::span<Collider* const> colliders, const Ray& ray, float maxDistance);

}  // namespace gravlin
