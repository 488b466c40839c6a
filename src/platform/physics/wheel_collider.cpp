/*
 * Carries one wheel through a physics step. BeginStep steers it, casts a ray down the suspension
 * and hands the tyre solver a problem; EndStep takes the solver's spin, load and slips back, so
 * the impulses must be settled in between. Spin carries over from step to step, while heading and
 * compression are found anew in BeginStep. RollAlong turns the wheel with the body and leaves the
 * solver out.
 */
#include "platform/physics/wheel_collider.h"

#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/simulation/collider_index.h"
#include "platform/scene/time.h"

namespace gravlin {
namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr float kMostWheelspin = 14;         ///< m/s over the ground; stands in for an engine's rev limit
constexpr float kMostSelfSteer = 50;         ///< degrees
constexpr float kBumpStopStiffness = 4;      ///< times the spring
constexpr float kSteepestGround = 0.5f;      ///< cosine; anything steeper under a wheel is a wall
constexpr float kSelfAlignmentOnset = 0.4f;  ///< share of `selfAlignmentSpeed` below which there is none

}  // namespace

Pose WheelCollider::WorldPose() const {
    const Quat axes = carrier ? carrier->Object().Rotation() : Object().Rotation();
    // Compression can run past the travel onto the bump stop, but the wheel is drawn no higher
    // than half the travel.
    const float lift = std::min(compression, suspensionTravel / 2);
    return {Object().Position() + axes * Vec3{0, lift, 0}, axes * Yaw(heading) * AxisRotation(kRight, roll)};
}

void WheelCollider::NoteToBody() {
    // A wheel that is not live keeps its last carrier, so the body it belonged to is still told.
    if (IsLive()) carrier = Object().GetAbove<RigidBody>();
    if (carrier) carrier->NotePartsChanged();
}

Bounds WheelCollider::Reach(const Motion& motion) const {
    return Bounds::Around(motion.position + motion.rotation * mount, Vec3{2 * radius + suspensionTravel});
}

void WheelCollider::BeginStep(SprungBody& body, std::span<Collider* const> ground) {
    const Motion& motion = body.motion;
    Steer(motion);

    const Vec3 up = motion.rotation * kUp;
    const float halfTravel = suspensionTravel / 2;
    const Ray ray{motion.position + motion.rotation * mount + up * halfTravel, -up};
    const std::optional<RaycastHit> hit = NearestHit(ground, ray, suspensionTravel + radius);
    // In the air the solver's impulses are dropped, so the wheel does not land with a push left
    // over from earlier ground. Its own spin is kept.
    if (!hit || Dot(hit->normal, up) < kSteepestGround) {
        contact.reset();
        tyre = {};
        compression = -halfTravel;
        return;
    }

    contact = {.point = hit->point, .normal = hit->normal};
    // With the default sizes, ground at 0.465 m along the ray gives 0, and at 0.34 m gives 0.125
    // m, the end of the travel.
    compression = halfTravel + radius - hit->distance;
    const Vec3 forward = Normalized(Cross(motion.rotation * (Yaw(heading) * kRight), hit->normal));
    tyre.Begin({.arm = hit->point - motion.position,
                .normal = hit->normal,
                .forward = forward,
                .springForce = SpringForce(),
                .damper = damper,
                .radius = radius,
                .inertia = inertia,
                .freeSpin = spin + motorTorque * kStep / inertia,
                .brakeTorque = brakeTorque,
                .forwardFriction = forwardFriction,
                .sidewaysFriction = sidewaysFriction,
                .slipSpeedFloor = slipSpeedFloor,
                .spinGripLoss = spinGripLoss},
               body, kStep);
}

void WheelCollider::Steer(const Motion& motion) {
    heading = steerAngle;
    if (selfAlignment == 0) return;
    // The slide is read at the rear axle, which has none in an ordinary turn however tight.
    const Vec3 slide =
        Inverse(motion.rotation) * (motion.velocity + Cross(motion.angularVelocity, motion.rotation * rearAxle));
    if (slide.z <= 0) return;
    const float strength = Progress(kSelfAlignmentOnset * selfAlignmentSpeed, selfAlignmentSpeed, Length(Flat(slide)));
    // The limit holds for the self-steer alone; the steer angle comes on top of it.
    heading += Clamp(selfAlignment * strength * Heading(slide), -kMostSelfSteer, kMostSelfSteer);
}

// The weight is carried at zero compression, so changing `spring` leaves the rest height alone.
// Past half the travel each metre counts five times: by default 0.145 m acts as 0.145 + 4 * 0.02 =
// 0.225 m.
float WheelCollider::SpringForce() const {
    const float beyondTravel = std::max(0.0f, compression - suspensionTravel / 2);
    return sprungMass * -Physics::kGravity.y + spring * (compression + kBumpStopStiffness * beyondTravel);
}

void WheelCollider::EndStep(const SprungBody& body) {
    float newSpin = tyre.Spin();
    if (contact) {
        contact->load = tyre.Load();
        contact->forwardSlip = tyre.ForwardSlip();
        contact->sidewaysSlip = tyre.SidewaysSlip(body);
    } else {
        newSpin = Approach(spin + motorTorque * kStep / inertia, 0, brakeTorque * kStep / inertia);
    }
    const float groundSpeed = Dot(body.motion.velocity, body.motion.rotation * kForward);
    // Both limits take in zero and the ground speed, so a wheel may lock or roll freely: at 30 m/s
    // its rim may run from -14 to 44 m/s.
    const float slowest = std::min(0.0f, groundSpeed) - kMostWheelspin;
    const float fastest = std::max(0.0f, groundSpeed) + kMostWheelspin;
    Turn(Clamp(newSpin, slowest / radius, fastest / radius));
}

void WheelCollider::RollAlong(const SprungBody& body) {
    Turn(Dot(body.motion.velocity, body.motion.rotation * kForward) / radius);
}

void WheelCollider::Turn(float newSpin) {
    spin = newSpin;
    roll = Wrap(roll + Degrees(spin * kStep), 360);
}

}  // namespace gravlin
