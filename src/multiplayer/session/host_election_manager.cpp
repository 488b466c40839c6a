/*
 * Keeps the local player's two ids for the whole process and compares them with the host that a
 * match or a party room names. The ids must be set before the questions are asked, since unset
 * ones are empty and match no named host. IsCurrentLocalPlayerHost joins three sources, of which
 * one is enough: a running server, the current match and the room's ownership.
 */
#include "multiplayer/session/host_election_manager.h"

#include "multiplayer/session/match_launcher_bridge.h"
#include "multiplayer/session/party.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/net/replication/net_session.h"

namespace gravlin::TavrimoIntegration::Network::HostElectionManager {
namespace {

struct LocalIds {
    std::string player;
    std::string roomMember;
};

bool OwnsPartyRoom() {
    const auto& client = SharedRoomClient();
    if (!client || !client->IsJoined()) return false;
    const TavrimoRaceRoomSnapshot& room = *client->CurrentRoom();
    // An unset local member id is empty as well, so a room without an owner would otherwise seem
    // to belong to this player.
    if (room.ownerPlayerId.empty()) return false;
    const TavrimoRaceRoomMember* member = client->FindLocalMember(room);
    return LocalRoomMemberId() == room.ownerPlayerId || (member && member->playerId == room.ownerPlayerId);
}

}  // namespace

const std::string& LocalPlayerId() {
    return Global<LocalIds>().player;
}

const std::string& LocalRoomMemberId() {
    return Global<LocalIds>().roomMember;
}

void SetLocalPlayerId(const std::string& playerId) {
    Global<LocalIds>().player = playerId;
    Log::Info("[HostElection] Local player registered: {}", playerId);
}

void SetLocalRoomMemberId(const std::string& memberId) {
    if (memberId.empty()) return;
    Global<LocalIds>().roomMember = memberId;
    Log::Info("[HostElection] Local room member ID registered: {}", memberId);
}

bool IsLocalPlayerHost(const std::optional<TavrimoMatchInfo>& match) {
    if (!match) {
        Log::Warning("[HostElection] IsLocalPlayerHost called with null matchInfo — defaulting to client.");
        return false;
    }
    // An empty host id would equal a local id that is not set yet and make that player the host.
    if (match->hostPlayerId.empty()) {
        Log::Warning("[HostElection] HostPlayerId empty in matchInfo — defaulting to client.");
        return false;
    }
    const bool isHost = match->hostPlayerId == LocalPlayerId() || match->hostPlayerId == LocalRoomMemberId();
    Log::Info("[HostElection] Player={} | RoomMemberId={} | ElectedHost={} | IsHost={}", LocalPlayerId(),
              LocalRoomMemberId(), match->hostPlayerId, TrueOrFalse(isHost));
    return isHost;
}

bool IsCurrentLocalPlayerHost() {
    if (const NetSession* session = NetSession::Current(); session && session->IsServer()) return true;
    const MatchLauncherBridge* bridge = MatchLauncherBridge::Instance();
    // The match is tested for presence first, which spares the null warning when there is none.
    // Room ownership is still asked when the match names another host.
    return (bridge && bridge->CurrentMatchInfo() && IsLocalPlayerHost(bridge->CurrentMatchInfo())) || OwnsPartyRoom();
}

}  // namespace gravlin::TavrimoIntegration::Network::HostElectionManager
