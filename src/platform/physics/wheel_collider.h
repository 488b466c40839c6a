#pragma once

#include <optional>
#include <span>

#include "platform/physics/simulation/tyre_solver.h"
#include "platform/scene/scene_object.h"

namespace gravlin {

class RigidBody;

/// A wheel's touch on the ground in the last step.
struct WheelContact {
    Vec3 point;
    Vec3 normal;
    float load = 0;          ///< N
    float forwardSlip = 0;   ///< positive when the wheel spins, -1 when it is locked at speed
    float sidewaysSlip = 0;  ///< the tangent of the slip angle, positive to the right
};

/// A sprung, spinning wheel of the rigid body above it; it rolls on scenery. Its object marks the wheel's centre while
/// the body stands at rest, and the wheel points along the body's z axis. The fields may change at any time.
class WheelCollider : public Component {
public:
    float radius = 0.34f;            ///< m
    float inertia = 1.2f;            ///< kg·m²
    float suspensionTravel = 0.25f;  ///< m, half of it each way from rest
    float spring = 35000;            ///< N/m
    float damper = 4500;             ///< N·s/m
    FrictionCurve forwardFriction;
    FrictionCurve sidewaysFriction{.bite = {0.06f, 0.9f}, .extremum = {0.3f, 1.2f}, .asymptote = {1.2f, 1.0f}};
    float slipSpeedFloor = 4;  ///< m/s; slip is measured against this when the wheel is slower
    float spinGripLoss = 0;    ///< share of the sideways grip that a spinning or locked wheel loses
    /// How far the wheel swings into a slide by itself, as a front wheel on its caster does: 1 cancels the whole of it.
    float selfAlignment = 0;
    float selfAlignmentSpeed = 12;  ///< m/s at which that is at full strength

    float motorTorque = 0;  ///< N·m
    float brakeTorque = 0;  ///< N·m
    float steerAngle = 0;   ///< degrees, positive to the right

    bool IsGrounded() const { return contact.has_value(); }
    const std::optional<WheelContact>& Contact() const { return contact; }
    float Compression() const { return compression; }  ///< m above its place at rest
    float Rpm() const { return spin * 60 / (2 * kPi); }
    /// Where to draw the wheel: sprung, steered and turned about its x axis.
    Pose WorldPose() const;

private:
    friend class RigidBody;

    void OnEnable() override { NoteToBody(); }
    void OnDisable() override { NoteToBody(); }
    void NoteToBody();

    Bounds Reach(const Motion& motion) const;
    void BeginStep(SprungBody& body, std::span<Collider* const> ground);
    void Steer(const Motion& motion);
    float SpringForce() const;
    void EndStep(const SprungBody& body);
    void RollAlong(const SprungBody& body);
    void Turn(float newSpin);

    Ref<RigidBody> carrier;
    Vec3 mount;            ///< from the centre of mass, in the body's axes
    Vec3 rearAxle;         ///< likewise
    float sprungMass = 0;  ///< kg

    TyreSolver tyre;
    std::optional<WheelContact> contact;
    float compression = 0;  ///< m above the rest position
    float heading = 0;      ///< degrees: the steer angle plus self-alignment
    float spin = 0;         ///< rad/s
    float roll = 0;         ///< degrees
};

}  // namespace gravlin
