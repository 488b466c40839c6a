#pragma once

#include <memory>
#include <optional>

#include "platform/physics/simulation/dynamics.h"
#include "platform/scene/scene_object.h"

namespace gravlin {

class PhysicsWorld;
class WheelCollider;

/// Moves its object by forces and collisions, with the colliders and wheels on and below it. The fields may change at
/// any time. To put a body somewhere else, move its object: it keeps its velocity.
class RigidBody : public Component {
public:
    float mass = 1;                    ///< kg
    std::optional<Vec3> centerOfMass;  ///< in the object's axes; the middle of the colliders when not set
    Vec3 inertiaScale{1};              ///< times that of a solid box round the colliders, about each axis
    float linearDamping = 0;           ///< 1/s
    float angularDamping = 0.05f;      ///< 1/s
    bool useGravity = true;
    /// Moved by game code alone. It pushes other bodies, and its velocity is what its motion shows.
    bool isKinematic = false;
    /// Keeps it from passing through thin scenery at speed.
    bool continuousCollision = false;

    Vec3 Velocity() const { return motion.velocity; }                ///< m/s
    Vec3 AngularVelocity() const { return motion.angularVelocity; }  ///< rad/s
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 angularVelocity);
    /// These two act during the next step, in world axes.
    void AddForce(Vec3 newtons);
    void AddAngularAcceleration(Vec3 radiansPerSecondSquared);

    /// A body without wheels falls asleep when it has lain still for a while.
    bool IsAsleep() const { return simulated && simulated->IsAsleep(); }
    void WakeUp();

private:
    friend class Collider;
    friend class PhysicsWorld;
    friend class WheelCollider;

    /// The fields that the solver's body was made from.
    struct MassSettings {
        float mass = 0;
        std::optional<Vec3> centerOfMass;
        Vec3 inertiaScale;
        bool isKinematic = false;

        bool operator==(const MassSettings&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { wasMovedByGame |= !isPosingObject; }

    void NotePartsChanged() { mayHaveNewParts = true; }
    void ReshapeColliders();
    MassSettings WantedSettings() const { return {mass, centerOfMass, inertiaScale, isKinematic}; }
    void Assemble(Dynamics& dynamics);
    std::vector<Solid> GatherParts() const;
    void MountWheels();

    /// False while asleep.
    bool BeginStep(PhysicsWorld& world);
    void FollowObject();
    void Accelerate();
    void PushOutOfGivingScenery(PhysicsWorld& world);
    glm::mat3 InverseInertiaInWorld() const;
    void RunWheels(PhysicsWorld& world);
    void EndStep(PhysicsWorld& world);

    Motion motion;
    Vec3 pendingForce;
    Vec3 pendingAngularAcceleration;
    bool wasMovedByGame = true;
    bool isPosingObject = false;

    bool mayHaveNewParts = true;
    MassSettings built;
    std::vector<Solid> parts;  ///< about the centre of mass
    Bounds hull;               ///< likewise
    Vec3 massOffset;           ///< from the object to the centre of mass, in the body's axes, m
    Vec3 inertia;              ///< kg·m²
    std::vector<WheelCollider*> wheels;
    std::unique_ptr<Dynamics::Body> simulated;
};

}  // namespace gravlin
