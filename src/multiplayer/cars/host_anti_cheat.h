#pragma once

#include "multiplayer/cars/vehicle_wire_records.h"
#include "platform/net/replication/net_types.h"

/// The server's check on the controls that clients send.
namespace gravlin::TavrimoIntegration::Network::HostAntiCheat {

inline constexpr int MaxIntentsPerFrame = 15;

/// False for an intent that is stale, one too many in this frame, or not made of finite numbers. One that may be
/// applied is held to the controls' ranges.
bool ValidateAndSanitize(ClientId clientId, VehicleInputIntent& intent);
void OnClientDisconnected(ClientId clientId);
void Reset();
void CheckFrameReset();

}  // namespace gravlin::TavrimoIntegration::Network::HostAntiCheat
