#pragma once

#include "platform/core/event.h"

namespace gravlin {
class VehicleController;
}

namespace gravlin::DrivingSchool {

/// Counts the changes between forward and reverse in a manoeuvre; pulling off is the first.
class MovementCounter {
public:
    enum class Direction { Forward, Reverse, Idle };

    explicit MovementCounter(int maxMovements) { Configure(maxMovements); }

    int MaxMovements = 0;               ///< 0 switches the count off
    float DirectionSwitchDelay = 0.4f;  ///< s
    int TotalMovements = 0;
    Direction CurrentDirection = Direction::Idle;

    void Configure(int maxMovements);
    void Reset();
    void Tick(const VehicleController& car);

    Event<int /*total*/, int /*max*/> OnMovementRegistered;
    Event<> OnMovementLimitExceeded;

private:
    static constexpr double kLongAgo = -999;

    double lastSwitchTime = kLongAgo;  ///< game time, s
};

}  // namespace gravlin::DrivingSchool
