#include "platform_client/rooms/tavrimo_multiplayer_room_client.h"

#include <algorithm>

#include "platform/core/log.h"

namespace gravlin::TavrimoIntegration {

TavrimoMultiplayerRoomClient::TavrimoMultiplayerRoomClient(std::string playerId, std::string displayName,
                                                           std::shared_ptr<ITavrimoRaceRoomTransport> transport)
    : transport(std::move(transport)),
      playerId(RequirePlayerId(std::move(playerId))),
      displayName(displayName.empty() ? "Player" : std::move(displayName)) {
    if (!this->transport)
        Log::Warning(
            "[TavrimoMultiplayerRoomClient] No transport provided. Room operations will fail until a real "
            "ITavrimoRaceRoomTransport is set via SetTransport().");
}

void TavrimoMultiplayerRoomClient::SetTransport(std::shared_ptr<ITavrimoRaceRoomTransport> newTransport) {
    if (!newTransport) throw std::invalid_argument("Transport cannot be null.");
    transport = std::move(newTransport);
}

const TavrimoRaceRoomMember* TavrimoMultiplayerRoomClient::FindLocalMember(const TavrimoRaceRoomSnapshot& room) const {
    auto member = std::ranges::find(room.members, playerId, &TavrimoRaceRoomMember::playerId);
    if (member == room.members.end())
        member = std::ranges::find(room.members, displayName, &TavrimoRaceRoomMember::displayName);
    return member == room.members.end() ? nullptr : &*member;
}

SharedRoomSnapshot TavrimoMultiplayerRoomClient::CreateRoom(const TavrimoRoomOptions& options) {
    return Take(Transport().CreateRoom(playerId, displayName, options));
}

SharedRoomSnapshot TavrimoMultiplayerRoomClient::JoinRoom(const std::string& roomId, const std::string& vehicleId) {
    return Take(Transport().JoinRoom(roomId, playerId, displayName, vehicleId));
}

SharedRoomSnapshot TavrimoMultiplayerRoomClient::JoinRoomByCode(const std::string& joinCode,
                                                                const std::string& vehicleId) {
    return Take(Transport().JoinRoomByCode(joinCode, playerId, displayName, vehicleId));
}

SharedRoomSnapshot TavrimoMultiplayerRoomClient::SetReady(bool ready, const std::string& vehicleId) {
    return Take(Transport().SetReady(RoomId(), playerId, ready, vehicleId));
}

SharedRoomSnapshot TavrimoMultiplayerRoomClient::LeaveRoom() {
    return Depart(Transport().LeaveRoom(RoomId(), playerId));
}

SharedRoomSnapshot TavrimoMultiplayerRoomClient::CloseRoom() {
    return Depart(Transport().CloseRoom(RoomId(), playerId));
}

TavrimoLaunchResult TavrimoMultiplayerRoomClient::LaunchRoom(int expectedRevision, const std::string& mode) {
    const TavrimoLaunchResult launch = Transport().LaunchRoom(RoomId(), playerId, expectedRevision, mode);
    currentRoom = launch.room;
    matchInfo = launch.match;
    lastCompletedMatchId.clear();
    PublishSnapshot();
    MatchLaunched.Raise(launch);
    return launch;
}

void TavrimoMultiplayerRoomClient::RefreshSnapshot() {
    const SharedRoomSnapshot room = currentRoom = Transport().GetRoom(RoomId(), playerId);
    const bool isNewMatch = room->matchInfo && !matchInfo &&
                            (lastCompletedMatchId.empty() || lastCompletedMatchId != room->matchInfo->matchId);
    if (!isNewMatch) return PublishSnapshot();
    matchInfo = room->matchInfo;
    const TavrimoLaunchResult launch{room, *matchInfo};
    PublishSnapshot();
    MatchLaunched.Raise(launch);
}

void TavrimoMultiplayerRoomClient::RecoverEvents() {
    ITavrimoRaceRoomTransport& platform = Transport();
    const std::string roomId = RoomId();
    const SharedRoomSnapshot room = currentRoom;
    for (const TavrimoRaceRoomEvent& entry : platform.GetEvents(roomId, playerId, room->eventCursor)) {
        if (!receivedEventIds.insert(entry.eventId).second) continue;
        room->revision = std::max(room->revision, entry.revision);
        room->eventCursor = std::max(room->eventCursor, entry.cursor);
        EventReceived.Raise(entry);
    }
}

void TavrimoMultiplayerRoomClient::ForgetRoom() {
    currentRoom = nullptr;
    matchInfo.reset();
}

void TavrimoMultiplayerRoomClient::ClearMatchAndResetToLobby() {
    const auto retire = [this](std::optional<TavrimoMatchInfo>& match) {
        if (match && !match->matchId.empty()) lastCompletedMatchId = match->matchId;
        match.reset();
    };
    retire(matchInfo);
    if (!currentRoom) return;
    retire(currentRoom->matchInfo);
    if (currentRoom->status == TavrimoRoomStatus::Launching || currentRoom->status == TavrimoRoomStatus::Active)
        currentRoom->status = TavrimoRoomStatus::Open;
    PublishSnapshot();
}

ITavrimoRaceRoomTransport& TavrimoMultiplayerRoomClient::Transport() const {
    if (!transport)
        throw TavrimoRoomException(
            "NO_TRANSPORT", "No ITavrimoRaceRoomTransport is set. Provide one via constructor or SetTransport().");
    return *transport;
}

std::string TavrimoMultiplayerRoomClient::RoomId() const {
    if (!currentRoom) throw TavrimoRoomException("ROOM_NOT_FOUND", "The client is not currently in a room.");
    return currentRoom->roomId;
}

SharedRoomSnapshot TavrimoMultiplayerRoomClient::Take(SharedRoomSnapshot room) {
    // The match of an earlier room would keep this room's launch from ever being announced.
    if (!currentRoom || currentRoom->roomId != room->roomId) matchInfo.reset();
    currentRoom = room;
    PublishSnapshot();
    return room;
}

SharedRoomSnapshot TavrimoMultiplayerRoomClient::Depart(SharedRoomSnapshot lastSeen) {
    currentRoom = nullptr;
    SnapshotChanged.Raise(lastSeen);
    return lastSeen;
}

}  // namespace gravlin::TavrimoIntegration
