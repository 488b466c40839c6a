#pragma once

#include "platform/scene/scene.h"

namespace gravlin {

inline constexpr const char* kReplicaNetworkCar = "Network_Replica_Car";

/// A plain chassis that wears whichever vehicle its driver chose.
ObjectTemplate GenericNetworkCar();
/// A plain chassis that its owner drives with its own physics and every other peer follows.
ObjectTemplate ReplicaNetworkCar();
/// The generic car first and the owner-driven one next, then each vehicle as a network car under the name of its
/// drivable template.
std::vector<ObjectTemplate> NetworkCarTemplates();

}  // namespace gravlin
