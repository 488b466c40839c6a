/*
 * Turns the car's signed speed into a count of direction changes, and reports each one along with
 * the limit.
 */
#include "driving_school/detectors/movement_counter.h"

#include "driving_school/detectors/learner_car.h"
#include "platform/scene/time.h"

namespace gravlin::DrivingSchool {

void MovementCounter::Configure(int maxMovements) {
    MaxMovements = std::max(0, maxMovements);
    Reset();
}

void MovementCounter::Reset() {
    TotalMovements = 0;
    CurrentDirection = Direction::Idle;
    lastSwitchTime = kLongAgo;
}

void MovementCounter::Tick(const VehicleController& car) {
    constexpr float kCreeping = 0.5f;  // m/s
    const float speed = ForwardSpeed(car);
    // Standing still keeps the last direction, so stopping and going on the same way adds nothing.
    if (MaxMovements == 0 || std::abs(speed) <= kCreeping) return;
    const Direction direction = speed > 0 ? Direction::Forward : Direction::Reverse;
    // A change within the delay is only postponed: it counts later if the car still moves that
    // way.
    if (direction == CurrentDirection || Time::Now() - lastSwitchTime < DirectionSwitchDelay) return;

    CurrentDirection = direction;
    lastSwitchTime = Time::Now();
    OnMovementRegistered.Raise(++TotalMovements, MaxMovements);
    if (TotalMovements > MaxMovements) OnMovementLimitExceeded.Raise();
}

}  // namespace gravlin::DrivingSchool
