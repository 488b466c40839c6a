/*
 * Keeps colliders in a Bullet bounding-volume tree and collects those whose volumes a box or a ray
 * reaches. Both queries share one walk and differ only in the test they hand it. Volumes can be
 * larger than the bounds given, so what is found are candidates for an exact test. The leaf that
 * Insert returns is the handle for Move and Remove, and must not be used after Remove.
 */
#include "platform/physics/geometry/collider_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/physics/geometry/bullet_math.h"

namespace gravlin {
namespace {

/// m. A collider that has moved gets this much room, so that the tree changes only every few steps.
constexpr float kMovingMargin = 1.5f;

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

}  // namespace

struct ColliderTree::Nodes {
    btDbvt tree;
    // Kept between queries to reuse its memory, so only one query may run on a tree at a time.
    std::vector<const btDbvtNode*> stack;

    template <class Test>
    void Collect(Test reaches, std::vector<Collider*>& found) {
        if (!tree.m_root) return;
        stack.push_back(tree.m_root);
        while (!stack.empty()) {
            const btDbvtNode* node = stack.back();
            stack.pop_back();
            // A node's volume encloses those of its children, so a miss here rules out the whole
            // branch.
            if (!reaches(node->volume)) continue;
            if (node->isleaf()) {
                found.push_back(static_cast<Collider*>(node->data));
            } else {
                stack.push_back(node->childs[0]);
                stack.push_back(node->childs[1]);
            }
        }
    }
};

ColliderTree::ColliderTree() : nodes(std::make_unique<Nodes>()) {}

ColliderTree::~ColliderTree() = default;

ColliderTree::Leaf ColliderTree::Insert(Collider& collider, const Bounds& bounds) {
    return nodes->tree.insert(VolumeOf(bounds), &collider);
}

void ColliderTree::Move(Leaf leaf, const Bounds& bounds) {
    btDbvtVolume volume = VolumeOf(bounds);
    // Bullet leaves the tree alone while the leaf's volume still contains the new one; otherwise
    // it grows the new one by the margin and puts the leaf back in. Bounds from 0 to 1 are stored
    // as -1.5 to 2.5.
    nodes->tree.update(leaf, volume, kMovingMargin);
}

void ColliderTree::Remove(Leaf leaf) {
    nodes->tree.remove(leaf);
}

void ColliderTree::Collect(const Bounds& bounds, std::vector<Collider*>& found) {
    const btDbvtVolume wanted = VolumeOf(bounds);
    nodes->Collect([&](const btDbvtVolume& volume) { return Intersect(volume, wanted); }, found);
}

void ColliderTree::Collect(Vec3 origin, Vec3 direction, float maxDistance, std::vector<Collider*>& found) {
    Vec3 inverse;
    // Dividing by zero would give infinity, and infinity times zero is not a number when the
    // origin lies level with a face. A large finite value gives zero there.
    for (int axis = 0; axis < 3; ++axis) inverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
    nodes->Collect(
        [&](const btDbvtVolume& volume) {
            const Vec3 toMin = (FromBullet(volume.Mins()) - origin) * inverse;
            const Vec3 toMax = (FromBullet(volume.Maxs()) - origin) * inverse;
            const Vec3 enter = glm::min(toMin, toMax), leave = glm::max(toMin, toMax);
            // The ray is in the box from the last slab it enters to the first it leaves. Along x
            // towards a box from 2 to 4 that is 2 to 4, so a `maxDistance` of 1 does not reach it.
            return std::max({enter.x, enter.y, enter.z, 0.0f}) <= std::min({leave.x, leave.y, leave.z, maxDistance});
        },
        found);
}

}  // namespace gravlin
