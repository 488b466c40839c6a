#pragma once

#include "platform/scene/scene.h"

namespace gravlin {

/// A plain chassis that wears whichever vehicle its driver chose.
ObjectTemplate GenericNetworkCar();
/// The generic car first, then each vehicle as a network car under the name of its drivable template.
std::vector<ObjectTemplate> NetworkCarTemplates();

}  // namespace gravlin
