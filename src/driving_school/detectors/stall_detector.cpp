/*
 * Compares each tick with the one before to find a sudden stop under throttle, then counts it
 * against the limit.
 */
#include "driving_school/detectors/stall_detector.h"

#include "platform/scene/time.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/input/player_input.h"

namespace gravlin::DrivingSchool {
namespace {

constexpr float kStoppedKph = 0.75f;
constexpr float kMovingKph = 2;
constexpr float kLeastThrottle = 0.35f;
constexpr float kMostBrake = 0.2f;

}  // namespace

void StallDetector::Configure(int maxStalls) {
    MaxStalls = std::max(0, maxStalls);
    Reset();
}

void StallDetector::Reset() {
    StallCount = 0;
    lastStallTime = kLongAgo;
    previousSpeedKph = 0;
    wasTryingToMove = false;
}

void StallDetector::Tick(const VehicleController& car, const PlayerInput& input) {
    // Uses the previous tick's pedals and speed: 2.4 km/h falling to 0.6 in one tick is a stall, a
    // gradual stop is not.
    const bool stalled = wasTryingToMove && previousSpeedKph > kMovingKph && car.currentSpeed < kStoppedKph;
    previousSpeedKph = car.currentSpeed;
    wasTryingToMove = input.GetThrottleInput() > kLeastThrottle && input.GetBrakeInput() < kMostBrake;
    // The samples are already stored by now, so a stall during the cooldown is dropped, not
    // counted later.
    if (!stalled || Time::Now() - lastStallTime <= StallCooldownSeconds) return;

    lastStallTime = Time::Now();
    OnStall.Raise(++StallCount, MaxStalls);
    if (StallCount > MaxStalls) OnStallLimitExceeded.Raise();
}

}  // namespace gravlin::DrivingSchool
