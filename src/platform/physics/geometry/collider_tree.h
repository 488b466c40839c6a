#pragma once

#include <memory>
#include <vector>

#include "platform/core/math.h"

struct btDbvtNode;

namespace gravlin {

class Collider;

/// Finds colliders by their bounding boxes.
class ColliderTree {
public:
    using Leaf = btDbvtNode*;

    ColliderTree();
    ~ColliderTree();

    Leaf Insert(Collider& collider, const Bounds& bounds);
    void Move(Leaf leaf, const Bounds& bounds);
    void Remove(Leaf leaf);

    /// Appends the colliders that may overlap the box.
    void Collect(const Bounds& bounds, std::vector<Collider*>& found);
    /// Appends the colliders that the ray may hit.
    void Collect(Vec3 origin, Vec3 direction, float maxDistance, std::vector<Collider*>& found);

private:
    struct Nodes;
    std::unique_ptr<Nodes> nodes;
};

}  // namespace gravlin
