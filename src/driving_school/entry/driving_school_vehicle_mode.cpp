/*
 * Limits a car by overwriting its driving settings, without keeping the old values.
 */
#include "driving_school/entry/driving_school_vehicle_mode.h"

#include "vehicles/driving/vehicle_controller.h"

namespace gravlin::DrivingSchool {

void DrivingSchoolVehicleMode::ApplyTo(VehicleController& car) const {
    constexpr float kOutOfReach = 999;
    if (disableDrift) {
        car.driftFactor = 0;
        car.driftEnterThreshold = car.driftExitThreshold = kOutOfReach;
    }
    if (disableBurnout) car.burnoutEnabled = false;
    // The limit only ever lowers: 60 turns 180 into 60 but leaves 40 alone.
    if (topSpeedLimitKph > 0) car.topSpeed = std::min(car.topSpeed, topSpeedLimitKph);
}

}  // namespace gravlin::DrivingSchool
