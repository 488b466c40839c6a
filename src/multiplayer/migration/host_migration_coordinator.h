#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/net/replication/net_types.h"
#include "platform/scene/routine.h"
#include "platform/scene/singleton.h"
#include "platform_client/rooms/room_records.h"

namespace gravlin {
class NetSession;
}

namespace gravlin::TavrimoIntegration::Network {

/// In a race that a player hosts, decides what the others do when the host drops out: end the match, or carry on
/// under the remaining player with the smallest client id, whom the rest find again.
class HostMigrationCoordinator : public Component, public Singleton<HostMigrationCoordinator> {
public:
    float migrationTimeoutSeconds = 10;  ///< how long a peer that was not elected looks for the new host
    float minimumRaceTimeForDnf = 5;     ///< s of racing before a host drop is worth a migration

    /// The reason this peer's match ended because of the host.
    Event<const std::string&> OnHostDropDnf;

    /// None once the process is quitting; never made by code, so a race scene must hold one.
    static HostMigrationCoordinator* Instance();
    static bool HasInstance() { return Singleton::Instance() != nullptr; }

    void NotifyRaceStarted();
    bool TryElectSelfAsNewHost() const;
    const std::vector<ClientId>& ConnectedClients() const { return connectedClients; }

private:
    void OnCreate() override { ClaimInstance(); }
    void OnStart() override;
    void OnDestroy() override;
    void OnQuit() override { IsQuitting() = true; }

    static bool& IsQuitting();
    void HandleClientConnected(ClientId clientId);
    void HandleClientDisconnected(ClientId clientId);
    Routine HostDropRoutine();
    bool IsRaceRunning() const;
    void EndWithDnf(const std::string& reason);
    void BecomeNewHost();
    void ReconnectTo(const std::string& endpoint, bool& reconnected);

    std::optional<TavrimoMatchInfo> matchInfo;
    double raceStartTime = -1;  ///< game time, s; -1 until the race starts
    std::vector<ClientId> connectedClients;
    Ref<NetSession> session;
    bool isHandlingDrop = false;
};

}  // namespace gravlin::TavrimoIntegration::Network
