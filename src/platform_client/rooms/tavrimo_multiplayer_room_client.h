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
    /// Lets go of the room without asking the platform; raises nothing. A leave or close that did not get through is
    /// still owed to it.
    void ForgetRoom();
    /// Whether a leave, a close, or a join that may have been carried out unanswered, has yet to reach the platform.
    bool OwesDepartures() const { return !owedDepartures.empty(); }
    /// Sends what is owed, except for the room that the player is in now. Stops, and keeps the rest, at the first
    /// that cannot reach the platform, whose error it throws; any other answer settles it.
    void SettleDepartures();
    /// Remembers the finished match, so that a room which still reports it does not start it again.
    void ClearMatchAndResetToLobby();
    void PublishSnapshot() const { SnapshotChanged.Raise(currentRoom); }

private:
    /// A room this player may still be in at the platform, though not here. A join by code knows only the code.
    struct OwedDeparture {
        std::string roomId;
        std::string joinCode;
        bool close = false;
    };

    ITavrimoRaceRoomTransport& Transport() const;
    /// Runs a call that would put this player into a room or take them out, and notes what is owed when its answer
    /// never came: the platform may have carried it out all the same.
    template <typename Call>
    SharedRoomSnapshot Owing(OwedDeparture departure, Call call);
    bool IsIn(const OwedDeparture& departure) const;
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
    std::vector<OwedDeparture> owedDepartures;
};

}  // namespace gravlin::TavrimoIntegration
