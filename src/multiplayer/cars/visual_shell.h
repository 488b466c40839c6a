#pragma once

#include "platform/scene/scene.h"

namespace gravlin {
class VehicleController;
}

/// A vehicle's looks, worn by the generic network car.
namespace gravlin::TavrimoIntegration::Network {

inline constexpr const char* VisualShellTag = "[VisualShell]";

/// Makes a copy of `looks` that has no physics, in place of the car's own "VehicleMesh".
SceneObject& AddVisualShell(SceneObject& car, const ObjectTemplate& looks);
/// Gives each wheel collider the nearest of the shell's wheels to turn and steer.
void RebindWheelMeshes(VehicleController& car, SceneObject& shell);

}  // namespace gravlin::TavrimoIntegration::Network
