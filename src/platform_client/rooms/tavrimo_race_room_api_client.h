#pragma once

#include "platform_client/rooms/race_room_transport.h"

namespace gravlin {
struct HttpRequest;
}

namespace gravlin::TavrimoIntegration {

/// Race rooms over the e-sports web API. The platform knows the player by the bearer token alone.
class TavrimoRaceRoomApiClient : public ITavrimoRaceRoomTransport {
public:
    /// `accessToken` serves when the sign-in manager has none; an empty `baseUrl` means the deployment's.
    TavrimoRaceRoomApiClient(std::string playerId, std::string accessToken, std::string baseUrl = "");

    SharedRoomSnapshot CreateRoom(Text playerId, Text displayName, const TavrimoRoomOptions& options) override;
    SharedRoomSnapshot GetRoom(Text roomId, Text playerId) override;
    SharedRoomSnapshot JoinRoom(Text roomId, Text playerId, Text displayName, Text vehicleId) override;
    SharedRoomSnapshot JoinRoomByCode(Text joinCode, Text playerId, Text displayName, Text vehicleId) override;
    SharedRoomSnapshot LeaveRoom(Text roomId, Text playerId) override;
    SharedRoomSnapshot SetReady(Text roomId, Text playerId, bool ready, Text vehicleId) override;
    TavrimoLaunchResult LaunchRoom(Text roomId, Text playerId, int expectedRevision, Text mode) override;
    SharedRoomSnapshot CloseRoom(Text roomId, Text playerId) override;
    std::vector<TavrimoRaceRoomEvent> GetEvents(Text roomId, Text playerId, int afterCursor) override;

    std::optional<TavrimoMatchInfo> ReconnectMatch(Text matchId, Text joinToken);

private:
    std::string RoomUrl(Text roomId, Text action = "") const;
    std::string Post(Text url, Text json) const;
    /// The answer's body. A 401 gets one token refresh and one more try.
    std::string Send(const HttpRequest& request, bool retryOn401 = true) const;

    std::string accessToken;
    std::string baseUrl;
};

}  // namespace gravlin::TavrimoIntegration
