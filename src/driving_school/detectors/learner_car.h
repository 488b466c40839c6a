#pragma once

#include "platform/physics/rigid_body.h"
#include "vehicles/driving/vehicle_controller.h"

namespace gravlin::DrivingSchool {

/// m/s along the car's nose, negative in reverse; 0 for a car without a body.
inline float ForwardSpeed(const VehicleController& car) {
    const RigidBody* body = car.Object().GetBelow<RigidBody>();
    return body ? Dot(car.Object().Forward(), body->Velocity()) : 0;
}

}  // namespace gravlin::DrivingSchool
