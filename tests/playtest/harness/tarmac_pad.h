#pragma once

#include <string>

#include "platform/scene/scene_object.h"

namespace gravlin {

/// Builds a scene that is nothing but open tarmac under the sun, with the process's services and the spawner's
/// point in its middle; the spawner takes it for the gameplay scene. Returns the pad, for whatever else goes on it.
SceneObject& BuildTarmacPad(const std::string& sceneName, Vec2 size);

}  // namespace gravlin
