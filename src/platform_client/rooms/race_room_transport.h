#pragma once

#include "platform_client/rooms/room_records.h"

namespace gravlin::TavrimoIntegration {

/// What a new room is to be like.
struct TavrimoRoomOptions {
    std::string eventId;
    std::string trackId;
    std::string rulesVersion;
    int maxPlayers = 4;
    bool isPrivate = true;
    bool voiceEnabled = false;
};

/// Carries room operations to the platform. A call blocks, and either gives the room's state after it or throws
/// `TavrimoRoomException` or `std::invalid_argument`.
class ITavrimoRaceRoomTransport {
public:
    using Text = const std::string&;

    virtual ~ITavrimoRaceRoomTransport() = default;

    virtual SharedRoomSnapshot CreateRoom(Text playerId, Text displayName, const TavrimoRoomOptions& options) = 0;
    virtual SharedRoomSnapshot GetRoom(Text roomId, Text playerId) = 0;
    virtual SharedRoomSnapshot JoinRoom(Text roomId, Text playerId, Text displayName, Text vehicleId) = 0;
    virtual SharedRoomSnapshot JoinRoomByCode(Text joinCode, Text playerId, Text displayName, Text vehicleId) = 0;
    virtual SharedRoomSnapshot LeaveRoom(Text roomId, Text playerId) = 0;
    virtual SharedRoomSnapshot SetReady(Text roomId, Text playerId, bool ready, Text vehicleId) = 0;
    virtual TavrimoLaunchResult LaunchRoom(Text roomId, Text playerId, int expectedRevision, Text mode) = 0;
    virtual SharedRoomSnapshot CloseRoom(Text roomId, Text playerId) = 0;
    virtual std::vector<TavrimoRaceRoomEvent> GetEvents(Text roomId, Text playerId, int afterCursor) = 0;
};

/// Throws `std::invalid_argument` for an empty id.
inline std::string RequirePlayerId(std::string playerId) {
    if (playerId.empty()) throw std::invalid_argument("A Tavrimo player ID is required.");
    return playerId;
}

}  // namespace gravlin::TavrimoIntegration
