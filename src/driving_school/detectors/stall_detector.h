#pragma once

#include "platform/core/event.h"

namespace gravlin {
class PlayerInput;
class VehicleController;
}  // namespace gravlin

namespace gravlin::DrivingSchool {

/// Counts stalls: the car comes to a stop while its driver is still asking for throttle.
class StallDetector {
public:
    explicit StallDetector(int maxStalls) { Configure(maxStalls); }

    int MaxStalls = 0;
    float StallCooldownSeconds = 1.5f;
    int StallCount = 0;

    void Configure(int maxStalls);
    void Reset();
    void Tick(const VehicleController& car, const PlayerInput& input);

    Event<int /*count*/, int /*max*/> OnStall;
    Event<> OnStallLimitExceeded;

private:
    static constexpr double kLongAgo = -999;

    double lastStallTime = kLongAgo;  ///< game time, s
    float previousSpeedKph = 0;
    bool wasTryingToMove = false;
};

}  // namespace gravlin::DrivingSchool
