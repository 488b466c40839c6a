// Drift detection, drift torque and the events that scoring hears.

#include "platform/core/log.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"
#include "platform/scene/time.h"
#include "vehicles/driving/near_miss.h"
#include "vehicles/driving/vehicle_controller.h"

namespace gravlin {
namespace {

constexpr float kDriftButtonThreshold = 0.1f;
constexpr float kSidewaysSlipWeight = 1.25f;
constexpr float kTorqueLeftWhenSlipping = 0.8f;

// Where the slip and angle terms of the drift amount rise from 0 to 1.
constexpr float kSlipTermStart = 0.85f;  ///< times the traction limit
constexpr float kSlipTermEnd = 1.75f;
constexpr float kAngleTermStart = 8;  ///< degrees
constexpr float kAngleTermEnd = 28;

constexpr float kSteeringWeight = 0.75f;
constexpr float kDriftButtonWeight = 0.5f;
constexpr float kCrawlSpeed = 0.1f;  ///< m/s
constexpr float kLeastDriftEffort = 0.01f;
constexpr float kDriftTorquePerKph = 0.01f;  ///< rad/s²

}  // namespace

// Works in the car's own axes on absolute values, so reversing or sliding left reads like driving
// ahead or sliding right: 10 m/s ahead with 5 m/s sideways gives about 27 degrees.
float VehicleController::SlipAngle() const {
    if (!vehicleRigidbody) return 0;
    const Vec3 velocity = glm::abs(Object().DirectionToLocal(vehicleRigidbody->Velocity()));
    if (velocity.z < kCrawlSpeed && velocity.x < kCrawlSpeed) return 0;
    return Degrees(std::atan2(velocity.x, std::max(velocity.z, kCrawlSpeed)));
}

/// Returns the largest slip of the driving wheels.
float VehicleController::LimitWheelSlip(float tractionLimit) {
    float largest = 0;
    for (size_t i = 0; i < std::min(drivingWheelsColliders.size(), wheelSlipAmounts.size()); ++i) {
        WheelCollider& wheel = *drivingWheelsColliders[i];
        const std::optional<WheelContact>& contact = wheel.Contact();
        // A wheel off the ground counts as slip 0. Sideways slip weighs more: 0.4 sideways counts
        // as 0.5 and beats 0.45 forwards.
        const float slip =
            contact ? std::max(std::abs(contact->forwardSlip), kSidewaysSlipWeight * std::abs(contact->sidewaysSlip))
                    : 0;
        // Scales the torque already on the wheel, so a fresh value has to be assigned between
        // calls, as Accelerate does; otherwise the cuts compound to 0.8, 0.64 and so on.
        if (slip > tractionLimit) wheel.motorTorque *= kTorqueLeftWhenSlipping;
        wheelSlipAmounts[i] = slip;
        largest = std::max(largest, slip);
    }
    return largest;
}

void VehicleController::UpdateDriftAmount() {
    const bool wantsSlip = inputDrift > kDriftButtonThreshold || isDrifting;
    // With baseTractionControl at 0.5, a wanted slide lowers the limit to 0.375, and slipTerm then
    // climbs between slips of about 0.32 and 0.66. The LimitWheelSlip call below also cuts motor
    // torque and refreshes wheelSlipAmounts, so this method does more than measure.
    const float limit = baseTractionControl * (wantsSlip ? driftTractionMultiplier : 1);
    const float slipTerm = Progress(kSlipTermStart * limit, kSlipTermEnd * limit, LimitWheelSlip(limit));
    const float angleTerm = Progress(kAngleTermStart, kAngleTermEnd, SlipAngle());
    const float inputTerm = Clamp01(kSteeringWeight * std::abs(inputHorizontal) + kDriftButtonWeight * inputDrift);

    const bool isFastEnough = currentSpeed >= driftStartSpeed;
    // With the default weights, full steering and button add only 0.1, which is under
    // driftEnterThreshold: a drift needs wheel slip or slip angle to begin.
    const float sum =
        slipTerm * driftSideSlipInfluence + angleTerm * driftAngleInfluence + inputTerm * driftInputInfluence;
    const float target = isFastEnough ? Clamp01(sum) : 0;
    const float rate = target > currentDriftAmount ? driftBuildRate : driftReleaseRate;
    currentDriftAmount = Approach(currentDriftAmount, target, rate * Time::kPhysicsStep);

    // Separate enter and exit limits stop the state from flickering. Between driftStopSpeed and
    // driftStartSpeed the target is already 0, but a running drift lasts until the amount has sunk
    // to driftExitThreshold.
    isDrifting = isDrifting ? currentDriftAmount > driftExitThreshold && currentSpeed > driftStopSpeed
                            : currentDriftAmount >= driftEnterThreshold && isFastEnough;
}

void VehicleController::ApplyDriftTorque() {
    const float effort = std::min(std::abs(inputHorizontal) + inputDrift, 1.0f);
    if (!isDrifting || effort <= kLeastDriftEffort) return;

    const int sign = inputHorizontal >= 0 ? 1 : -1;
    // A direction of 0 means that this drift has had no push yet, so its first push raises
    // nothing.
    if (lastDriftSteerDir != 0 && lastDriftSteerDir != sign) OnDirectionChange.Raise(sign);
    lastDriftSteerDir = sign;

    // Full steering at 80 km/h with driftFactor 0.5 and a drift amount of 0.6 gives 0.24 rad/s².
    const float yaw = sign * effort * driftFactor * currentSpeed * currentDriftAmount * kDriftTorquePerKph;
    if (vehicleRigidbody) vehicleRigidbody->AddAngularAcceleration(Object().Up() * yaw);
}

void VehicleController::RaiseEvents() {
    if (isBurningOut) {
        if (!wasBurningOutLastFrame) OnBurnoutStart.Raise();
        OnBurnoutTick.Raise();
    } else if (wasBurningOutLastFrame) {
        OnBurnoutEnd.Raise();
    }
    if (isDrifting && !wasDriftingLastFrame) OnDriftEnter.Raise();
    if (!isDrifting && wasDriftingLastFrame) {
        OnDriftExit.Raise();
        lastDriftSteerDir = 0;
    }
    CheckNearMiss();
    // Both flags are stored last, because the start and end events above come from comparing them
    // with the current state.
    wasDriftingLastFrame = isDrifting;
    wasBurningOutLastFrame = isBurningOut;
}

void VehicleController::CheckNearMiss() {
    if (currentSpeed < nearMissMinSpeed || Time::Now() - lastNearMissTime < nearMissCooldown) return;
    const std::optional<float> closest = DistanceToNearMiss(Object(), nearMissRadius, nearMissLayers, nearMissTags);
    if (!closest) return;
    // The cooldown starts only when something was found; an empty search is repeated on the next
    // step.
    lastNearMissTime = Time::Now();
    Log::Info("[VehicleController] NEAR MISS! closest={:.2f}m speed={:.1f}km/h", *closest, currentSpeed);
    OnNearMiss.Raise();
}

}  // namespace gravlin
