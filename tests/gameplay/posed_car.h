#pragma once

#include "platform/scene/scene.h"
#include "vehicles/driving/vehicle_controller.h"

namespace gravlin {

/// A car that never drives, so that a test can say what it is doing.
inline VehicleController& PosedCar() {
    SceneObject& object = Scene::Create("car");
    object.SetActive(false);
    return object.Add<VehicleController>();
}

}  // namespace gravlin
