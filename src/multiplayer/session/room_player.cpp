/*
 * Works out which id and name stand for the local player, and which member of a room they are.
 * Sign-in comes first and the bridge's cached profile is asked only when nobody is signed in; the
 * display name never comes from that profile.
 */
#include "multiplayer/session/room_player.h"

#include "multiplayer/session/host_election_manager.h"
#include "platform/core/crypto.h"
#include "platform_client/auth/tavrimo_auth_manager.h"
#include "platform_client/bridge/tavrimo_game_bridge.h"
#include "platform_client/rooms/tavrimo_multiplayer_room_client.h"

namespace gravlin::TavrimoIntegration::Network::RoomPlayer {
namespace {

constexpr size_t kMadeUpIdLength = 12;

}  // namespace

std::optional<std::string> KnownId() {
    const auto* auth = TavrimoAuthManager::Instance();
    if (auth && auth->CurrentUser()) return auth->CurrentUser()->id;
    const auto* bridge = TavrimoGameBridge::Instance();
    if (bridge && bridge->CachedProfile()) return bridge->CachedProfile()->playerId;
    return std::nullopt;
}

// A made-up id is not remembered: without a known id, two calls give two different ids.
std::string Id() {
    return KnownId().value_or(Crypto::NewGuid().substr(0, kMadeUpIdLength));
}

std::string DisplayName(const std::string& fallback) {
    const auto* auth = TavrimoAuthManager::Instance();
    if (!auth || !auth->CurrentUser()) return fallback;
    const TavrimoOAuthUserDto& user = *auth->CurrentUser();
    if (!user.name.empty()) return user.name;
    return user.username.empty() ? fallback : user.username;
}

void RecordRoomMember(const TavrimoMultiplayerRoomClient& client, const TavrimoRaceRoomSnapshot& room) {
    const SharedRoomSnapshot& current = client.CurrentRoom();
    // When this client's own id owns the room it holds, the new snapshot's owner is recorded as
    // the local member, even if that id differs from the client's. With neither an owner match nor
    // a local member found, the id recorded earlier stays.
    if (current && current->ownerPlayerId == client.PlayerId() && !room.ownerPlayerId.empty())
        return HostElectionManager::SetLocalRoomMemberId(room.ownerPlayerId);
    if (const TavrimoRaceRoomMember* member = client.FindLocalMember(room))
        HostElectionManager::SetLocalRoomMemberId(member->playerId);
}

}  // namespace gravlin::TavrimoIntegration::Network::RoomPlayer
