#pragma once

#include "platform/scene/scene.h"

namespace gravlin {

struct CarRecord;
class WheelCollider;

namespace traffic {

/// What a car under its body needs to drive itself: rigid body, hull and wheels FL_, FR_, RL_, RR_ in that order.
struct AutoChassis {
    std::array<Ref<WheelCollider>, 4> wheels;
    std::array<Ref<SceneObject>, 4> shown;  ///< the wheels that are drawn, in the same order
    Ref<SceneObject> front;                 ///< the middle of the nose, at bumper height
};
AutoChassis AddAutoChassis(SceneObject& car, const CarRecord& record, int paint);

/// The cars of the township's traffic: everyday hatchbacks, saloons, pickups and vans in their paints.
std::vector<ObjectTemplate> TrafficCars();
/// A white hatchback with a roof sign.
ObjectTemplate Taxi();

}  // namespace traffic
}  // namespace gravlin
