/*
 * Once armed, Tick waits for the car to pull away on a slope, then reports how far it has rolled
 * behind its start.
 */
#include "driving_school/detectors/rollback_detector.h"

#include "driving_school/detectors/learner_car.h"

namespace gravlin::DrivingSchool {
namespace {

constexpr float kPullingAway = 0.2f;    ///< m/s
constexpr float kRollingBack = -0.05f;  ///< m/s

}  // namespace

void RollbackDetector::Arm(Vec3 position, Vec3 forwardDirection) {
    startPosition = position;
    uphillDirection = Normalized(Flat(forwardDirection));
    isArmed = true;
    wasMovingForward = thresholdReported = false;
}

void RollbackDetector::Tick(const VehicleController& car) {
    const SceneObject& body = car.Object();
    if (!isArmed || AngleBetween(body.Up(), kUp) < MinSlopeAngle) return;
    const float speed = ForwardSpeed(car);
    // Latched until the next arming, so rolling back before ever pulling away is not reported.
    wasMovingForward |= speed > kPullingAway;
    if (!wasMovingForward || speed >= kRollingBack) return;

    const Vec3 uphill = uphillDirection == Vec3{} ? body.Forward() : uphillDirection;
    // Zero while the car is still ahead of its start, even though it is rolling.
    const float distance = std::max(0.0f, Dot(uphill, startPosition - body.Position()));
    OnRollbackDetected.Raise(distance);
    // The flag is set only once the distance passes the threshold, because && evaluates it last.
    if (distance > ThresholdMeters && !std::exchange(thresholdReported, true)) OnFailThresholdExceeded.Raise(distance);
}

}  // namespace gravlin::DrivingSchool
