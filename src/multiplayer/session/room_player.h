#pragma once

#include <optional>
#include <string>

#include "platform_client/rooms/room_records.h"

namespace gravlin::TavrimoIntegration {
class TavrimoMultiplayerRoomClient;
}

/// Who the local player is in a race room.
namespace gravlin::TavrimoIntegration::Network::RoomPlayer {

/// The signed-in player's id, else the cached profile's; none for a player whom the platform does not know.
std::optional<std::string> KnownId();
/// `KnownId`, else a made-up one.
std::string Id();
/// The signed-in player's name, else their user name, else `fallback`.
std::string DisplayName(const std::string& fallback);
/// Tells the host election which member of the room this player is.
void RecordRoomMember(const TavrimoMultiplayerRoomClient& client, const TavrimoRaceRoomSnapshot& room);

}  // namespace gravlin::TavrimoIntegration::Network::RoomPlayer
