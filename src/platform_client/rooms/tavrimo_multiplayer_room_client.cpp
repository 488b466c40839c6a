/*
 * Keeps one player's place in a race room in step with the platform. The answer to a create, join,
 * ready, leave or close passes through `Take` or `Depart`, which swap the current snapshot before
 * listeners hear of it, so a call that throws leaves the room as it was. Joins, leaves and closes
 * also run inside `Owing`, which notes a departure when the platform could not be reached;
 * `SettleDepartures` sends those notes later. `matchInfo` and `lastCompletedMatchId` together
 * decide whether a match found in a snapshot is announced as launched.
 */
#include "platform_client/rooms/tavrimo_multiplayer_room_client.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/text.h"

namespace gravlin::TavrimoIntegration {
namespace {

/// A player may type a code in either case.
bool IsSameCode(const std::string& typed, const std::string& code) {
    // A departure owed by room id has an empty code, which must not match a room that has none
    // either.
    return !typed.empty() && ToUpper(typed) == ToUpper(code);
}

}  // namespace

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
    // Not wrapped in `Owing`: when no answer comes, there is neither an id nor a code to leave the
    // room by.
    return Take(Transport().CreateRoom(playerId, displayName, options));
}

SharedRoomSnapshot TavrimoMultiplayerRoomClient::JoinRoom(const std::string& roomId, const std::string& vehicleId) {
    return Take(
        Owing({.roomId = roomId}, [&] { return Transport().JoinRoom(roomId, playerId, displayName, vehicleId); }));
}

SharedRoomSnapshot TavrimoMultiplayerRoomClient::JoinRoomByCode(const std::string& joinCode,
                                                                const std::string& vehicleId) {
    return Take(Owing({.joinCode = joinCode},
                      [&] { return Transport().JoinRoomByCode(joinCode, playerId, displayName, vehicleId); }));
}

SharedRoomSnapshot TavrimoMultiplayerRoomClient::SetReady(bool ready, const std::string& vehicleId) {
    return Take(Transport().SetReady(RoomId(), playerId, ready, vehicleId));
}

SharedRoomSnapshot TavrimoMultiplayerRoomClient::LeaveRoom() {
    const std::string roomId = RoomId();
    return Depart(Owing({.roomId = roomId}, [&] { return Transport().LeaveRoom(roomId, playerId); }));
}

SharedRoomSnapshot TavrimoMultiplayerRoomClient::CloseRoom() {
    const std::string roomId = RoomId();
    return Depart(Owing({.roomId = roomId, .close = true}, [&] { return Transport().CloseRoom(roomId, playerId); }));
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
    // A match is new when none is held and its id is not that of the finished one. After "m1" is
    // cleared, a room still reporting "m1" only publishes its snapshot, while "m2" is announced.
    // While a match is held, another id in the snapshot raises no launch.
    const bool isNewMatch = room->matchInfo && !matchInfo &&
                            (lastCompletedMatchId.empty() || lastCompletedMatchId != room->matchInfo->matchId);
    if (!isNewMatch) return PublishSnapshot();
    matchInfo = room->matchInfo;
    // Copied before any listener runs, since one that calls `ForgetRoom` or
    // `ClearMatchAndResetToLobby` empties `matchInfo`.
    const TavrimoLaunchResult launch{room, *matchInfo};
    PublishSnapshot();
    MatchLaunched.Raise(launch);
}

void TavrimoMultiplayerRoomClient::RecoverEvents() {
    ITavrimoRaceRoomTransport& platform = Transport();
    const std::string roomId = RoomId();
    // Holds its own share of the snapshot, as a listener may forget or replace the current room
    // halfway through the entries.
    const SharedRoomSnapshot room = currentRoom;
    for (const TavrimoRaceRoomEvent& entry : platform.GetEvents(roomId, playerId, room->eventCursor)) {
        if (!receivedEventIds.insert(entry.eventId).second) continue;
        // `max` keeps both from going back: with the cursor at 7, entries 9 and then 8 leave it at
        // 9, and the next call asks for what follows 9.
        room->revision = std::max(room->revision, entry.revision);
        room->eventCursor = std::max(room->eventCursor, entry.cursor);
        EventReceived.Raise(entry);
    }
}

void TavrimoMultiplayerRoomClient::ForgetRoom() {
    currentRoom = nullptr;
    matchInfo.reset();
}

void TavrimoMultiplayerRoomClient::SettleDepartures() {
    while (!owedDepartures.empty()) {
        // A copy, because the entry itself is erased below while its id and code are still being
        // compared.
        const OwedDeparture departure = owedDepartures.front();
        // A room the player is in now gets no message, yet its entry is erased all the same. After
        // a leave that failed, the room is still current, so `ForgetRoom` has to come before this
        // call for the leave to be sent.
        if (!IsIn(departure)) {
            try {
                ITavrimoRaceRoomTransport& platform = Transport();
                if (departure.close) {
                    platform.CloseRoom(departure.roomId, playerId);
                } else if (!departure.roomId.empty()) {
                    platform.LeaveRoom(departure.roomId, playerId);
                } else {
                    // The platform finds a room by its code only for a join, which a member may make again.
                    platform.LeaveRoom(platform.JoinRoomByCode(departure.joinCode, playerId, displayName, "")->roomId,
                                       playerId);
                }
                Log::Info("[TavrimoMultiplayerRoomClient] Told the platform that this player has left room {}.",
                          departure.roomId.empty() ? departure.joinCode : departure.roomId);
            } catch (const TavrimoRoomException& error) {
                if (error.ServicesUnreachable()) throw;
                // Not a member, no such room, or closed: the player is not in it, which is all that was owed.
            } catch (const std::exception& error) {
                Log::Warning("[TavrimoMultiplayerRoomClient] Cannot tell the platform of a departure: {}",
                             error.what());
            }
        }
        // Without this the loop would not end. Several unanswered tries for one room leave entries
        // alike in id and code, and they go together.
        std::erase_if(owedDepartures, [&](const OwedDeparture& owed) {
            return owed.roomId == departure.roomId && owed.joinCode == departure.joinCode;
        });
    }
}

void TavrimoMultiplayerRoomClient::ClearMatchAndResetToLobby() {
    const auto retire = [this](std::optional<TavrimoMatchInfo>& match) {
        if (match && !match->matchId.empty()) lastCompletedMatchId = match->matchId;
        match.reset();
    };
    retire(matchInfo);
    if (!currentRoom) return;
    retire(currentRoom->matchInfo);
    // Only the snapshot held here changes; the platform is not told, and the next
    // `RefreshSnapshot` brings its own status back.
    if (currentRoom->status == TavrimoRoomStatus::Launching || currentRoom->status == TavrimoRoomStatus::Active)
        currentRoom->status = TavrimoRoomStatus::Open;
    PublishSnapshot();
}

ITavrimoRaceRoomTransport& TavrimoMultiplayerRoomClient::Transport() const {
    // Not marked as unreachable, so `Owing` notes no departure for a call that was never sent.
    if (!transport)
        throw TavrimoRoomException(
            "NO_TRANSPORT", "No ITavrimoRaceRoomTransport is set. Provide one via constructor or SetTransport().");
    return *transport;
}

template <typename Call>
SharedRoomSnapshot TavrimoMultiplayerRoomClient::Owing(OwedDeparture departure, Call call) {
    try {
        SharedRoomSnapshot room = call();
        // Whatever was owed for this room has been done now, or is undone by being in it.
        std::erase_if(owedDepartures, [&](const OwedDeparture& owed) {
            // Either key will do: a join by code that went unanswered is owed as "ab12" with no
            // id, and is cleared once a join by id returns a room whose code is "AB12".
            return owed.roomId == room->roomId || IsSameCode(owed.joinCode, room->joinCode);
        });
        return room;
    } catch (const TavrimoRoomException& error) {
        if (error.ServicesUnreachable()) owedDepartures.push_back(std::move(departure));
        // Noted or not, the failure goes on to the caller, so `Take` and `Depart` do not run and
        // the current room stays.
        throw;
    }
}

bool TavrimoMultiplayerRoomClient::IsIn(const OwedDeparture& departure) const {
    if (!currentRoom) return false;
    return departure.roomId.empty() ? IsSameCode(departure.joinCode, currentRoom->joinCode)
                                    : departure.roomId == currentRoom->roomId;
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
    // `matchInfo` is left as it is; with no current room, the next `Take` clears it, even for the
    // same room.
    currentRoom = nullptr;
    // Listeners get the room as last seen, not null, while `IsJoined` is already false.
    SnapshotChanged.Raise(lastSeen);
    return lastSeen;
}

}  // namespace gravlin::TavrimoIntegration
