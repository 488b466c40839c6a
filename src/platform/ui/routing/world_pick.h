#pragma once

#include "platform/core/math.h"

namespace gravlin {

class SceneObject;

/// The object of the nearest collider that shows at a pixel, if any.
SceneObject* PickInWorld(Vec2 screenPosition);

}  // namespace gravlin
