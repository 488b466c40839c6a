#pragma once

#include "platform/scene/component.h"

namespace gravlin {
class VehicleController;
}

namespace gravlin::DrivingSchool {

/// Turns a car into a learner car, for good.
class DrivingSchoolVehicleMode : public Component {
public:
    bool disableDrift = true;
    bool disableBurnout = true;
    float topSpeedLimitKph = 0;  ///< 0: no cap

    void ApplyTo(VehicleController& car) const;
    static void ApplyDefault(VehicleController& car) { DrivingSchoolVehicleMode().ApplyTo(car); }
};

}  // namespace gravlin::DrivingSchool
