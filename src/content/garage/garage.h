#pragma once

#include "platform/scene/scene_object.h"

namespace gravlin {

/// A place for the camera that leaves the left of the screen clear for a menu.
struct GarageView {
    Pose pose;
    float fieldOfView;
};

struct Garage {
    SceneObject& turntable;  ///< a car stands at its origin; nothing turns it yet
    GarageView menuView;
    GarageView showroomView;
};

/// The lit workshop behind the main menu. It brings no camera.
Garage BuildGarage();

}  // namespace gravlin
