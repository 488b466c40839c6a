#pragma once

#include "platform/scene/component.h"

namespace gravlin {

/// Marks its object's pose as a place where a vehicle starts. The first one made is player 1's.
class VehicleSpawnPoint : public Component {};

}  // namespace gravlin
