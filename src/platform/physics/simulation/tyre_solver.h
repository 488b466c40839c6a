#pragma once

#include "platform/physics/friction_curve.h"
#include "platform/physics/simulation/dynamics.h"

namespace gravlin {

/// The body under which tyres are being solved.
struct SprungBody {
    Motion& motion;
    float inverseMass = 0;
    glm::mat3 inverseInertia{0};  ///< world axes
};

/// What one wheel on the ground is asked to do in one step. Vectors are in world space.
struct TyreProblem {
    Vec3 arm;  ///< from the centre of mass to the contact point
    Vec3 normal;
    Vec3 forward;
    float springForce = 0;  ///< N, at the present compression
    float damper = 0;       ///< N·s/m
    float radius = 0;       ///< m
    float inertia = 0;      ///< kg·m²
    float freeSpin = 0;     ///< rad/s, after the motor and before brake and ground
    float brakeTorque = 0;  ///< N·m
    FrictionCurve forwardFriction;
    FrictionCurve sidewaysFriction;
    float slipSpeedFloor = 0;  ///< m/s
    float spinGripLoss = 0;
};

/// Finds the suspension, drive, brake and cornering impulses of one wheel. Each is solved for the velocity at the end
/// of the step, which is what keeps a stiff tyre stable at 50 steps a second. The wheels of a body take turns, and
/// start from their answers of the step before, so that a parked car does not creep.
class TyreSolver {
public:
    void Begin(const TyreProblem& newProblem, SprungBody& body, float stepSeconds);
    void ApplyLastAnswer(SprungBody& body) const;
    void Refine(SprungBody& body);

    float Spin() const { return spin; }
    float ForwardSlip() const { return forwardSlip; }
    float SidewaysSlip(const SprungBody& body) const { return sideways.Speed(body) / slipSpeed; }
    float Load() const { return normal.impulse / seconds; }

private:
    /// One direction in which the ground pushes the body.
    struct Row {
        void Aim(Vec3 newDirection, Vec3 arm, const SprungBody& body);
        float Speed(const SprungBody& body) const;
        float SpeedWithoutImpulse(const SprungBody& body) const { return Speed(body) - impulse * inverseMass; }
        void Push(float amount, SprungBody& body) const;
        void SetImpulse(float total, SprungBody& body);

        Vec3 direction;
        Vec3 lever;
        Vec3 turnPerImpulse;
        float inverseMass = 0;
        float impulse = 0;  ///< N·s
    };

    void RefineSuspension(SprungBody& body);
    void RefineRolling(SprungBody& body);
    float FrictionImpulse(const FrictionCurve& curve, float gripScale, float freeSlideSpeed, float inverseMass) const;

    TyreProblem problem;
    float seconds = 1;
    float slipSpeed = 1;   ///< m/s that count as a slip of one
    float stickiness = 0;  ///< 1 at a standstill, where a tyre holds without slipping
    Row normal, forward, sideways;
    float spin = 0;
    float forwardSlip = 0;
};

}  // namespace gravlin
