// Throttle, steering, brakes, burnout and rear grip.

#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"
#include "platform/scene/time.h"
#include "vehicles/driving/vehicle_controller.h"

namespace gravlin {
namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr float kPedalThreshold = 0.1f;
constexpr float kTorquePerCommand = 0.1f;  ///< share of `maxTorque`
constexpr float kFullDownforceSpeed = 100;

constexpr float kBurnoutThrottle = 0.6f;
constexpr float kBurnoutBrake = 0.4f;
constexpr float kLeastBurnoutIntensity = 0.05f;
constexpr float kBurnoutHoldingBrake = 0.9f;

constexpr float kSteeringReferenceSpeed = 120;
constexpr float kDriftSteeringBoost = 0.5f;
constexpr float kSteeringRate = 5;  ///< 1/s

constexpr float kFrontBrakeShare = 0.6f;
constexpr float kRearBrakeShare = 0.4f;

// Decided by the sign of the wheel's local z. A wheel at exactly 0 is neither front nor rear:
// Brake gives it the rear share, while burnout torque and rear grip pass it by.
bool IsFront(const WheelCollider& wheel) {
    return wheel.Object().LocalPosition().z > 0;
}

bool IsRear(const WheelCollider& wheel) {
    return wheel.Object().LocalPosition().z < 0;
}

}  // namespace

void VehicleController::ApplyDownforce() {
    if (vehicleRigidbody)
        vehicleRigidbody->AddForce(-Object().Up() * downforce * Clamp01(currentSpeed / kFullDownforceSpeed));
}

// Needs throttle and brake together at low speed. Intensity must pass 0.05 to start a burnout, but
// an ending one lasts until the intensity is back at 0, about 0.3 s from full with the default
// ramp.
bool VehicleController::UpdateBurnout() {
    if (!burnoutEnabled) return false;
    if (inputVertical > kBurnoutThrottle && inputBrake > kBurnoutBrake && currentSpeed < burnoutMaxEngageSpeed) {
        burnoutIntensity = Approach(burnoutIntensity, 1, kStep / burnoutRampTime);
        isBurningOut = burnoutIntensity > kLeastBurnoutIntensity;
    } else {
        burnoutIntensity = Approach(burnoutIntensity, 0, kStep / (burnoutRampTime / 2));
        if (burnoutIntensity <= 0) isBurningOut = false;
    }
    return isBurningOut;
}

// Only driving wheels at the rear spin, with 1500 * 2.2 = 3300 N·m at full intensity, while the
// steering wheels hold the car. Brake writes the brake torque of every wheel, so these values last
// only if they are set after it.
void VehicleController::ApplyBurnoutTorques() {
    for (const auto& wheel : drivingWheelsColliders) {
        if (!IsRear(*wheel)) continue;
        wheel->motorTorque = maxTorque * burnoutTorqueMultiplier * burnoutIntensity;
        wheel->brakeTorque = 0;
    }
    for (const auto& wheel : steeringWheelsColliders) wheel->brakeTorque = brakeForce * kBurnoutHoldingBrake;
}

void VehicleController::Accelerate() {
    // Keeps the torques of the burnout; the smoothed command stays where it was and resumes from
    // there.
    if (isBurningOut) return;
    isBraking = inputBrake > kPedalThreshold;
    if (isBraking || std::abs(inputVertical) < kPedalThreshold) {
        targetAcceleration = 0;
        currentAcceleration = Lerp(currentAcceleration, 0, decelerationRate * kStep);
    } else {
        // Forward drive fades in a line to 0 at topSpeed; reverse has no such fade.
        const float full =
            inputVertical > 0 ? Progress(topSpeed, 0, currentSpeed) * maxAcceleration : reverseAcceleration;
        targetAcceleration = full * inputVertical;
        currentAcceleration = Lerp(currentAcceleration, targetAcceleration, accelerationRate * kStep);
    }
    // Commands beyond 10 saturate. With the defaults, full throttle keeps all of maxTorque up to
    // about 67 km/h; at 100 km/h the command is 7.5, which gives 1125 N·m. Braking cuts torque at
    // once, whereas coasting lets it fade with the command.
    const float torque = isBraking ? 0 : Clamp(currentAcceleration * kTorquePerCommand, -1, 1) * maxTorque;
    for (const auto& wheel : drivingWheelsColliders) wheel->motorTorque = torque;
}

void VehicleController::Steer() {
    const float lock = Clamp01(1 - currentSpeed / kSteeringReferenceSpeed * speedSensitiveSteering);
    const float boost = 1 + driftFactor * inputDrift * kDriftSteeringBoost;
    // At 60 km/h the lock is 0.6, so full steering asks for 27 degrees, or 33.75 with the drift
    // button fully down. The clamp keeps the boost from exceeding maxSteerAngle.
    const float target = Clamp(lock * inputHorizontal * boost, -1, 1) * maxSteerAngle;
    for (const auto& wheel : steeringWheelsColliders)
        wheel->steerAngle = Lerp(wheel->steerAngle, target, kSteeringRate * kStep);
}

void VehicleController::Brake(float brake) {
    // An inactive car skips the pedal threshold, so even a brake value under 0.1 takes hold. Full
    // braking puts 1800 N·m on each front wheel and 1200 on each rear one.
    const float torque = brake > kPedalThreshold || !isActive ? brakeForce * brake : 0;
    for (const auto& wheel : allWheelsColliders)
        wheel->brakeTorque = torque * (IsFront(*wheel) ? kFrontBrakeShare : kRearBrakeShare);
}

void VehicleController::UpdateRearGrip() {
    // AWD cars keep their grip while drifting. The others lose it at one rate and regain it at
    // another, faster by default.
    if (!rearFrictionInitialized || drivetrainMode == DrivetrainMode::AWD) return;
    const bool isLoose = isDrifting || isBurningOut;
    SetRearGrip(Approach(currentRearFrictionStiffness, isLoose ? driftRearFrictionStiffness : rearFrictionStiffness,
                         (isLoose ? frictionTransitionSpeed : rearGripReturnSpeed) * kStep));
}

void VehicleController::SetRearGrip(float stiffness) {
    // Recorded before the AWD check, so the field follows the request even when no wheel is
    // changed.
    currentRearFrictionStiffness = stiffness;
    if (drivetrainMode == DrivetrainMode::AWD) return;
    for (WheelCollider* wheel : allWheelsColliders)
        if (wheel && IsRear(*wheel)) wheel->sidewaysFriction.stiffness = stiffness;
}

}  // namespace gravlin
