#include "platform/physics/rigid_body.h"

#include "platform/core/global.h"
#include "platform/physics/physics.h"
#include "platform/physics/simulation/physics_world.h"
#include "platform/physics/simulation/tunnelling.h"
#include "platform/physics/wheel_collider.h"
#include "platform/scene/time.h"

namespace gravlin {
namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr int kWheelPasses = 3;
/// m in one step. A kinematic body that goes further has been put somewhere else, and has no speed to show for it.
constexpr float kJumpDistance = 4;
/// Game code moves kinematic bodies by frames, of which a step sees one or two: their speed needs smoothing.
constexpr float kKinematicSmoothing = 0.35f;

}  // namespace

void RigidBody::SetVelocity(Vec3 velocity) {
    if (!IsFinite(velocity)) return;
    motion.velocity = velocity;
    WakeUp();
}

void RigidBody::SetAngularVelocity(Vec3 angularVelocity) {
    if (!IsFinite(angularVelocity)) return;
    motion.angularVelocity = angularVelocity;
    WakeUp();
}

void RigidBody::AddForce(Vec3 newtons) {
    pendingForce += newtons;
    WakeUp();
}

void RigidBody::AddAngularAcceleration(Vec3 radiansPerSecondSquared) {
    pendingAngularAcceleration += radiansPerSecondSquared;
    WakeUp();
}

void RigidBody::WakeUp() {
    if (IsAsleep()) simulated->WakeUp();
}

void RigidBody::OnEnable() {
    Global<PhysicsWorld>().Add(*this);
    wasMovedByGame = mayHaveNewParts = true;
    ReshapeColliders();
}

void RigidBody::OnDisable() {
    Global<PhysicsWorld>().Remove(*this);
    simulated.reset();
    ReshapeColliders();
}

void RigidBody::ReshapeColliders() {
    for (Collider* collider : Object().GetAllBelow<Collider>()) collider->Reshape();
}

bool RigidBody::BeginStep(PhysicsWorld& world) {
    if (mayHaveNewParts || built != WantedSettings()) Assemble(world.Solver());
    if (std::exchange(wasMovedByGame, false) || isKinematic) FollowObject();
    if (IsAsleep()) return false;

    if (!isKinematic) Accelerate();
    pendingForce = pendingAngularAcceleration = {};
    if (!wheels.empty()) RunWheels(world);
    simulated->SetMotion(motion);
    return true;
}

void RigidBody::FollowObject() {
    const Quat rotation = Object().Rotation();
    const Vec3 position = Object().Position() + rotation * massOffset;
    if (!IsFinite(position) || !IsFinite(rotation)) return;
    if (isKinematic) {
        const Vec3 shift = position - motion.position;
        motion.velocity =
            Length(shift) < kJumpDistance ? Lerp(motion.velocity, shift / kStep, kKinematicSmoothing) : Vec3{};
        motion.angularVelocity = {};
    }
    motion.position = position;
    motion.rotation = rotation;
    WakeUp();
}

void RigidBody::Accelerate() {
    const Vec3 acceleration = pendingForce / mass + (useGravity ? Physics::kGravity : Vec3{});
    motion.velocity = motion.velocity / (1 + linearDamping * kStep) + acceleration * kStep;
    motion.angularVelocity = motion.angularVelocity / (1 + angularDamping * kStep) + pendingAngularAcceleration * kStep;
}

void RigidBody::RunWheels(PhysicsWorld& world) {
    const glm::mat3 axes = glm::mat3_cast(motion.rotation);
    const glm::mat3 scaledAxes{axes[0] / inertia.x, axes[1] / inertia.y, axes[2] / inertia.z};
    SprungBody sprung{motion, 1 / mass, scaledAxes * glm::transpose(axes)};

    Bounds reach;
    for (const WheelCollider* wheel : wheels) reach.Include(wheel->Reach(motion));
    const std::span<Collider* const> ground = world.SceneryNear(reach);
    for (WheelCollider* wheel : wheels) wheel->BeginStep(sprung, ground);

    if (isKinematic) {
        for (WheelCollider* wheel : wheels) wheel->RollAlong(sprung);
        return;
    }
    for (WheelCollider* wheel : wheels)
        if (wheel->IsGrounded()) wheel->tyre.ApplyLastAnswer(sprung);
    for (int pass = 0; pass < kWheelPasses; ++pass)
        for (WheelCollider* wheel : wheels)
            if (wheel->IsGrounded()) wheel->tyre.Refine(sprung);
    for (WheelCollider* wheel : wheels) wheel->EndStep(sprung);
}

void RigidBody::EndStep(PhysicsWorld& world) {
    if (isKinematic) return;
    if (IsAsleep()) {
        motion.velocity = motion.angularVelocity = {};
        return;
    }
    const Motion before = std::exchange(motion, simulated->GetMotion());
    if (continuousCollision && !parts.empty()) motion.position = StopAtScenery(world, hull, before, motion.position);

    isPosingObject = true;
    Object().SetPose({motion.position - motion.rotation * massOffset, motion.rotation});
    isPosingObject = false;
    // OnMoved is raised only for a pose that has been read since it last changed.
    Object().WorldMatrix();
}

}  // namespace gravlin
