#include "platform/physics/rigid_body.h"

#include "platform/core/global.h"
#include "platform/physics/collider.h"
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
/// m/s at which a body would sink into giving scenery by its give, were it not damped. The spring that this makes
/// takes a few steps to stop a fast body.
constexpr float kGiveSpeed = 13;
constexpr float kGiveDamping = 0.4f;  ///< of critical: it springs back at about a quarter of the speed it came at
/// m. Corners of a part that lie about as deep share the push, so that a part square to the face is pushed through
/// its middle.
constexpr float kAsDeep = 0.02f;

/// How far a part of a body has sunk into a box of scenery, and where: through the face that it is outside of and
/// least deep behind.
struct Sinking {
    float depth = 0;  ///< m
    Vec3 normal;      ///< out of that face
    Vec3 point;       ///< the part's deepest corner
};

/// The corner of a box furthest along -normal, or the middle of those that are about as far.
Vec3 DeepestCorner(const Shape& part, Vec3 normal) {
    std::vector<Vec3> corners;
    for (const Vec2& corner : OutlineAcrossY(part))
        for (const float y : {-1.0f, 1.0f})
            corners.push_back(part.center + part.rotation * Vec3{corner.x, y * part.halfSize.y, corner.y});
    float least = INFINITY;
    for (const Vec3& corner : corners) least = std::min(least, Dot(corner, normal));
    Vec3 sum;
    float weights = 0;
    for (const Vec3& corner : corners) {
        const float weight = std::max(0.0f, 1 - (Dot(corner, normal) - least) / kAsDeep);
        sum += corner * weight;
        weights += weight;
    }
    return sum / weights;
}

std::optional<Sinking> SinkingInto(const Shape& scenery, const Shape& part) {
    if (!Overlap(scenery, part)) return std::nullopt;
    const glm::mat3 sceneryAxes = glm::mat3_cast(scenery.rotation);
    std::optional<Sinking> least;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 normal = side * sceneryAxes[axis];
            const Vec3 face = scenery.center + normal * scenery.halfSize[axis];
            if (Dot(part.center - face, normal) < 0) continue;
            const Vec3 deepest = DeepestCorner(part, normal);
            const float depth = Dot(face - deepest, normal);
            if (depth > 0 && (!least || depth < least->depth)) least = Sinking{depth, normal, deepest};
        }
    }
    return least;
}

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

    if (!isKinematic) {
        Accelerate();
        PushOutOfGivingScenery(world);
    }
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

glm::mat3 RigidBody::InverseInertiaInWorld() const {
    const glm::mat3 axes = glm::mat3_cast(motion.rotation);
    const glm::mat3 scaledAxes{axes[0] / inertia.x, axes[1] / inertia.y, axes[2] / inertia.z};
    return scaledAxes * glm::transpose(axes);
}

// A spring and damper on the deepest sinking, kept below the scenery's give, where the solver's hard face takes over.
void RigidBody::PushOutOfGivingScenery(PhysicsWorld& world) {
    if (parts.empty()) return;
    const Shape around{.center = motion.position + motion.rotation * hull.Centre(),
                       .rotation = motion.rotation,
                       .halfSize = hull.Size() / 2.0f};
    std::optional<Sinking> deepest;
    float give = 0;
    for (const Collider* scenery : world.SceneryNear(BoundsOf(around))) {
        if (scenery->give <= 0 || scenery->PlacedShape().kind != Shape::Kind::Box) continue;
        for (const Solid& part : parts) {
            Shape placed = part.shape;
            placed.center = motion.position + motion.rotation * part.shape.center;
            placed.rotation = motion.rotation * part.shape.rotation;
            const std::optional<Sinking> sinking = SinkingInto(scenery->PlacedShape(), placed);
            if (!sinking || (deepest && sinking->depth <= deepest->depth)) continue;
            deepest = sinking;
            give = scenery->give;
        }
    }
    if (!deepest) return;

    const float rate = kGiveSpeed / give;  // 1/s
    // Pushed at the height of the centre of mass: a push higher up would roll a car that meets the wall at an angle.
    const Vec3 up = motion.rotation * kUp;
    const Vec3 reach = deepest->point - motion.position;
    const Vec3 arm = reach - up * Dot(reach, up);
    const Vec3 normal = deepest->normal;
    const float leaving = Dot(motion.velocity + Cross(motion.angularVelocity, arm), normal);
    const float push = rate * rate * std::min(deepest->depth, give) - 2 * kGiveDamping * rate * leaving;
    if (push <= 0) return;

    const Vec3 turn = InverseInertiaInWorld() * Cross(arm, normal);
    const float pointMass = 1 / (1 / mass + Dot(Cross(turn, arm), normal));
    const float impulse = pointMass * push * kStep;
    motion.velocity += normal * impulse / mass;
    motion.angularVelocity += turn * impulse;
}

void RigidBody::RunWheels(PhysicsWorld& world) {
    SprungBody sprung{motion, 1 / mass, InverseInertiaInWorld()};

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
