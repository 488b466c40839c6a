/*
 * Finds the impulses with which a tyre pushes a sprung body in one step. Begin aims a Row along
 * the normal, forward and sideways; ApplyLastAnswer starts from the impulses still stored in the
 * rows, and Refine improves them. Suspension goes first because friction scales with its impulse,
 * then rolling, whose forwardSlip decides how much sideways grip is left.
 */
#include "platform/physics/simulation/tyre_solver.h"

#include <algorithm>
#include <cmath>

namespace gravlin {
namespace {

constexpr float kStuckSpeed = 0.5f;  ///< m/s
constexpr float kRollingFreeSpeed = 2.0f;

}  // namespace

void TyreSolver::Row::Aim(Vec3 newDirection, Vec3 arm, const SprungBody& body) {
    direction = newDirection;
    lever = Cross(arm, direction);
    turnPerImpulse = body.inverseInertia * lever;
    // The change of Speed per unit of impulse: with 0.001 from the mass and 0.0005 from the
    // turning, 100 N·s change it by 0.15 m/s.
    inverseMass = body.inverseMass + Dot(lever, turnPerImpulse);
}

float TyreSolver::Row::Speed(const SprungBody& body) const {
    return Dot(direction, body.motion.velocity) + Dot(lever, body.motion.angularVelocity);
}

void TyreSolver::Row::Push(float amount, SprungBody& body) const {
    body.motion.velocity += direction * (amount * body.inverseMass);
    body.motion.angularVelocity += turnPerImpulse * amount;
}

void TyreSolver::Row::SetImpulse(float total, SprungBody& body) {
    // Going from 30 to 50 pushes just 20, so the motion contains the total once.
    Push(total - impulse, body);
    impulse = total;
}

void TyreSolver::Begin(const TyreProblem& newProblem, SprungBody& body, float stepSeconds) {
    problem = newProblem;
    seconds = stepSeconds;
    normal.Aim(problem.normal, problem.arm, body);
    forward.Aim(problem.forward, problem.arm, body);
    sideways.Aim(Cross(problem.normal, problem.forward), problem.arm, body);

    const Vec2 groundVelocity{forward.Speed(body), sideways.Speed(body)};
    // Slip is divided by this, so the floor keeps it bounded when the car is nearly at rest.
    slipSpeed = std::max(std::abs(groundVelocity.x), problem.slipSpeedFloor);
    stickiness = Progress(kRollingFreeSpeed, kStuckSpeed, Length(groundVelocity));
}

void TyreSolver::ApplyLastAnswer(SprungBody& body) const {
    for (const Row* row : {&normal, &forward, &sideways}) row->Push(row->impulse, body);
}

void TyreSolver::Refine(SprungBody& body) {
    RefineSuspension(body);
    RefineRolling(body);
    // With a spinGripLoss of 0.4, a slip of 0.5 leaves 0.8 of the grip, and slips of 1 or more
    // leave 0.6.
    const float gripLeft = 1 - problem.spinGripLoss * std::min(std::abs(forwardSlip), 1.0f);
    sideways.SetImpulse(
        FrictionImpulse(problem.sidewaysFriction, gripLeft, sideways.SpeedWithoutImpulse(body), sideways.inverseMass),
        body);
}

void TyreSolver::RefineSuspension(SprungBody& body) {
    const float force = problem.springForce - problem.damper * normal.SpeedWithoutImpulse(body);
    // The damper acts on the speed that the impulse itself leaves, hence the divisor, which keeps
    // a strong damper from overshooting. A tyre cannot pull on the ground, so the result stops at
    // zero.
    normal.SetImpulse(std::max(0.0f, force * seconds / (1 + problem.damper * seconds * normal.inverseMass)), body);
}

// Brake and tyre are solved as one: taking turns between a light wheel and a heavy car would never settle.
void TyreSolver::RefineRolling(SprungBody& body) {
    const float groundSpeed = forward.SpeedWithoutImpulse(body);
    const float brakeLimit = problem.brakeTorque * seconds;
    const float radius = problem.radius;

    float impulse = FrictionImpulse(problem.forwardFriction, 1, groundSpeed, forward.inverseMass);
    // What the brake would have to supply to lock the wheel. Without friction, a free spin of 10
    // and an inertia of 2 need 20; a limit of 5 falls short and leaves a spin of 7.5.
    const float brakeToLock = problem.freeSpin * problem.inertia - impulse * radius;
    spin = 0;
    if (std::abs(brakeToLock) > brakeLimit) {
        spin = problem.freeSpin - std::copysign(brakeLimit, brakeToLock) / problem.inertia;
        // A turning wheel gives way to friction as well, so its share is added to the inverse
        // mass.
        impulse = FrictionImpulse(problem.forwardFriction, 1, groundSpeed - spin * radius,
                                  forward.inverseMass + radius * radius / problem.inertia);
        spin -= impulse * radius / problem.inertia;
    }
    forward.SetImpulse(impulse, body);
    forwardSlip = (spin * radius - forward.Speed(body)) / slipSpeed;
}

// The sliding speed that there would be without friction is what friction leaves of it plus what friction takes away.
// Both are linear between two points of the curve, so the answer is exact.
float TyreSolver::FrictionImpulse(const FrictionCurve& curve, float gripScale, float freeSlideSpeed,
                                  float inverseMass) const {
    const float impulsePerGrip = normal.impulse * curve.stiffness * gripScale;
    const float hold = stickiness * curve.extremum.grip;
    // The first point stands for sticking: below its speed, friction stops the slide entirely.
    // With a hold of 0 that speed is 0 too, and the point is passed over.
    const FrictionCurve::Point points[] = {
        {0, hold}, {curve.bite.slip, std::max(curve.bite.grip, hold)}, curve.extremum, curve.asymptote};

    const float speed = std::abs(freeSlideSpeed);
    float lowSpeed = 0;
    float grip = 0;
    for (const FrictionCurve::Point& point : points) {
        // The frictionless speed that would end at this point. With a slip of 0.1, a slipSpeed of
        // 10 and friction taking 2 m/s it is 3. Counting from zero, a speed of 1.5 gets half the
        // grip: it loses 1 and keeps 0.5.
        const float highSpeed = point.slip * slipSpeed + point.grip * impulsePerGrip * inverseMass;
        if (speed < highSpeed) {
            grip = glm::mix(grip, point.grip, (speed - lowSpeed) / (highSpeed - lowSpeed));
            break;
        }
        lowSpeed = highSpeed;
        grip = point.grip;
    }
    return -std::copysign(grip * impulsePerGrip, freeSlideSpeed);
}

}  // namespace gravlin
