#pragma once

#include <optional>

#include "platform/scene/scene_object.h"

// Where cameras go on a car of any shape. Offsets are in the car's axes; a car without meshes gives none.
namespace gravlin {

/// The first object, the car itself included, whose name begins "RL_" or "RR_".
const SceneObject* FindRearWheel(const SceneObject& car);
/// Over the bonnet with the nose in view, or over the roof of a car that has no bonnet.
std::optional<Vec3> HoodMount(const SceneObject& car);
/// Far enough behind and above to see past the car.
std::optional<Vec3> ChaseMount(const SceneObject& car);

}  // namespace gravlin
