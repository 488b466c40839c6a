#pragma once

#include <set>

#include "platform/core/event.h"
#include "platform_client/rooms/race_room_transport.h"

namespace gravlin::TavrimoIntegration {

/// The one room that a player is in. An operation that fails throws, and changes and raises nothing.
class TavrimoMultiplayerRoomClient {
public:
    TavrimoMultiplayerRoomClient(std::string playerId, std::string displayName,
                                 std::shared_ptr<ITavrimoRaceRoomTransport> transport);

    Event<SharedRoomSnapshot> SnapshotChanged;
    /// Once for each entry of the room's feed.
    Event<const TavrimoRaceRoomEvent&> EventReceived;
    /// Once for each match, after `SnapshotChanged`.
    Event<const TavrimoLaunchResult&> MatchLaunched;

    const SharedRoomSnapshot& CurrentRoom() const { return currentRoom; }
    const std::optional<TavrimoMatchInfo>& MatchInfo() const { return matchInfo; }
    const std::string& LastCompletedMatchId() const { return lastCompletedMatchId; }
    const std::string& PlayerId() const { return playerId; }
    const std::string& DisplayName() const { return displayName; }
    bool IsJoined() const { return currentRoom != nullptr; }
    bool IsOwner() const { return currentRoom && currentRoom->ownerPlayerId == playerId; }
    /// This player among the members: by id, or by name where the platform numbers its members differently.
    const TavrimoRaceRoomMember* FindLocalMember(const TavrimoRaceRoomSnapshot& room) const;

    void SetTransport(std::shared_ptr<ITavrimoRaceRoomTransport> newTransport);

    SharedRoomSnapshot CreateRoom(const TavrimoRoomOptions& options);
    SharedRoomSnapshot JoinRoom(const std::string& roomId, const std::string& vehicleId);
    SharedRoomSnapshot JoinRoomByCode(const std::string& joinCode, const std::string& vehicleId);
    SharedRoomSnapshot SetReady(bool ready, const std::string& vehicleId);
    SharedRoomSnapshot LeaveRoom();
    SharedRoomSnapshot CloseRoom();
    /// `mode` is "auto", "p2p" or "dedicated".
    TavrimoLaunchResult LaunchRoom(int expectedRevision, const std::string& mode);
    /// This is how the other members learn that the owner has launched.
    void RefreshSnapshot();
    void RecoverEvents();
    /// Lets go of a room that the platform no longer has, without asking it; raises nothing.
    void ForgetRoom();
    /// Remembers the finished match, so that a room which still reports it does not start it again.
    void ClearMatchAndResetToLobby();
    void PublishSnapshot() const { SnapshotChanged.Raise(currentRoom); }

private:
    ITavrimoRaceRoomTransport& Transport() const;
    std::string RoomId() const;
    SharedRoomSnapshot Take(SharedRoomSnapshot room);
    SharedRoomSnapshot Depart(SharedRoomSnapshot lastSeen);

    SharedRoomSnapshot currentRoom;
    std::optional<TavrimoMatchInfo> matchInfo;
    std::string lastCompletedMatchId;
    std::shared_ptr<ITavrimoRaceRoomTransport> transport;
    std::string playerId;
    std::string displayName;
    std::set<std::string> receivedEventIds;
};

}  // namespace gravlin::TavrimoIntegration
