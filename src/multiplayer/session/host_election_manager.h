#pragma once

#include "platform_client/rooms/room_records.h"

/// Who the local player is to the platform, and whether that makes them the host.
namespace gravlin::TavrimoIntegration::Network::HostElectionManager {

const std::string& LocalPlayerId();
const std::string& LocalRoomMemberId();
void SetLocalPlayerId(const std::string& playerId);
/// An empty id is ignored.
void SetLocalRoomMemberId(const std::string& memberId);

/// The platform has elected this player to run the match.
bool IsLocalPlayerHost(const std::optional<TavrimoMatchInfo>& match);
/// This player leads the party: by running its server, or by owning its room.
bool IsCurrentLocalPlayerHost();

}  // namespace gravlin::TavrimoIntegration::Network::HostElectionManager
