#pragma once

#include "platform/core/event.h"
#include "platform/core/math.h"

namespace gravlin {
class VehicleController;
}

namespace gravlin::DrivingSchool {

/// Watches a hill start for the car rolling back behind the point where it was armed.
class RollbackDetector {
public:
    float ThresholdMeters = 0.3f;
    float MinSlopeAngle = 5;  ///< degrees

    void Arm(Vec3 position, Vec3 forwardDirection);
    void Disarm() { isArmed = thresholdReported = false; }
    void Tick(const VehicleController& car);

    Event<float /*metres*/> OnRollbackDetected;
    /// At most once for each arming.
    Event<float /*metres*/> OnFailThresholdExceeded;

private:
    Vec3 startPosition;
    Vec3 uphillDirection;  ///< level; zero when the car faced straight up or down
    bool isArmed = false;
    bool wasMovingForward = false;
    bool thresholdReported = false;
};

}  // namespace gravlin::DrivingSchool
