#pragma once

#include <map>
#include <string>

#include "multiplayer/cars/vehicle_wire_records.h"
#include "platform/net/replication/net_types.h"
#include "platform/scene/component.h"

namespace gravlin {
class NetSession;
}

namespace gravlin::TavrimoIntegration::Network {

/// A driver whose link was lost, as the server remembers them until they connect again.
struct ReconnectCandidate {
    ClientId clientId = 0;
    std::string playerId;
    std::string matchId;
    std::string joinToken;      ///< the one they came with; they must bring it again
    double disconnectTime = 0;  ///< game time, s
    VehicleStateSnapshot lastKnownSnapshot;
    int lastKnownCheckpoint = 0;
    int lastKnownLap = 1;
    bool hasSnapshot = false;
};

/// On the server's session object: notes every driver who drops out of the race, and when the same driver connects
/// again in time, with the party's token, hands them their car back.
class PlayerReconnectHandler : public Component {
public:
    float reconnectWindowSeconds = 10;  ///< the longest absence after which a driver is still restored

    void RegisterPendingReconnect(ClientId clientId, const std::string& playerId, const std::string& matchId,
                                  const std::string& token, const VehicleStateSnapshot& lastKnownState);
    const std::map<ClientId, ReconnectCandidate>& PendingReconnects() const { return pendingReconnects; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnClientConnected(ClientId clientId);
    void OnClientDisconnected(ClientId clientId);
    void ForgetStaleCandidates();
    void ValidateAndRestore(const ReconnectCandidate& candidate);
    void RestorePlayerState(const ReconnectCandidate& candidate);

    Ref<NetSession> networkManager;
    std::map<ClientId, ReconnectCandidate> pendingReconnects;
};

}  // namespace gravlin::TavrimoIntegration::Network
