#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/physics/simulation/dynamics.h"
#include "platform/scene/scene_object.h"

struct btDbvtNode;

namespace gravlin {

class ColliderTree;
class RigidBody;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// A shape that follows its object's pose and scale. It is part of the nearest rigid body on or above its object;
/// without one it is scenery.
///
/// The fields are read at the next step or query after the collider is enabled or moved. To change them later than
/// that, call `Reshape`.
class Collider : public Component {
public:
    bool isTrigger = false;
    float friction = 0.6f;  ///< the lower of two touching colliders counts
    float bounciness = 0;   ///< 0..1; the higher counts
    /// m that a box of scenery yields to a body that runs into it, as a stack of tyres does: the body sinks in and is
    /// pushed back out, harder the deeper it goes, over a few steps, and meets a hard face that far in.
    float give = 0;

    void Reshape();
    RigidBody* AttachedBody() const;
    /// These two work whether or not the collider is enabled.
    Bounds WorldBounds() const;
    std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const;

    /// The shape as the last step or query saw it.
    const Shape& PlacedShape() const { return placed.shape; }

private:
    friend class ColliderIndex;
    friend class ContactTracker;
    friend class PhysicsWorld;
    friend class RigidBody;

    enum class Change { None, CarriedByBody, Any };

    /// None when there is nothing to collide with.
    virtual std::optional<Shape> WorldShape() const = 0;
    virtual bool CanJoinBody() const { return true; }

    void OnEnable() override { Reshape(); }
    void OnDisable() override;
    void OnMoved() override;
    void Note(Change newChange);

    Change change = Change::None;
    Solid placed;
    Ref<RigidBody> body;
    ColliderTree* tree = nullptr;
    btDbvtNode* leaf = nullptr;
    std::unique_ptr<Dynamics::Scenery> scenery;
    bool movedSinceLastStep = false;
};

class BoxCollider : public Collider {
public:
    Vec3 center;
    Vec3 size{1};
    float edgeCut = 0;  ///< m; see `Shape::edgeCut`

private:
    std::optional<Shape> WorldShape() const override;
};

class SphereCollider : public Collider {
public:
    Vec3 center;
    float radius = 0.5f;

private:
    std::optional<Shape> WorldShape() const override;
};

/// Triangles, solid from both sides. It is always scenery, even below a rigid body.
class MeshCollider : public Collider {
public:
    /// Three indices a triangle. A mesh with an index out of range or a vertex that is not finite is refused.
    void SetMesh(std::span<const Vec3> vertices, std::span<const uint32_t> indices);
    bool HasMesh() const { return !indices.empty(); }

private:
    std::optional<Shape> WorldShape() const override;
    bool CanJoinBody() const override { return false; }

    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
    mutable std::shared_ptr<const TriangleMesh> triangles;  ///< built on first use, at `builtScale`
    mutable Vec3 builtScale;
};

}  // namespace gravlin
