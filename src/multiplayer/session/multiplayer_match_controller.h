#pragma once

#include <map>

#include "multiplayer/session/local_driver.h"
#include "platform/net/replication/net_types.h"
#include "platform/scene/routine.h"
#include "platform/scene/singleton.h"
#include "vehicles/profiles/vehicle_config_profile.h"

namespace gravlin {
class Label;
class NetSession;
class TextField;
}  // namespace gravlin

namespace gravlin::TavrimoIntegration::Network {

/// Sits on the network session's object. It readies each race scene, joins the pending match, and on the server keeps
/// one car for each connected client. Its panel tells the player when the connection has failed or ended.
class MultiplayerMatchController : public Component, public Singleton<MultiplayerMatchController> {
public:
    ObjectTemplate networkedVehiclePrefab;  ///< for a vehicle that has no network template of its own
    VehicleProfileList vehicleProfiles;
    std::vector<Ref<SceneObject>> spawnPoints;  ///< in grid order
    Ref<TextField> ipAddressInput;
    Ref<TextField> portInput;
    Ref<Label> statusText;
    Ref<SceneObject> networkUIRoot;

    /// This peer's own car is ready. False from each load of a race scene until then.
    static bool& AllPlayersReadyToStart();
    static void RegisterClientConnectionInfo(ClientId clientId, ClientConnectionInfo info);

    void SpawnPlayerVehicle(ClientId clientId);
    void HandleHostDropDnf(const std::string& reason) { ShowFailure("Match Aborted: " + reason); }
    /// Puts the message on the panel, and shows that unless the race's results are up already.
    void ShowFailure(const std::string& message);

    // The panel
    void StartHost();
    void StartClient();
    void Disconnect();
    void ReturnToMainMenu();
    void SetStatus(const std::string& message);
    void ShowUI();
    void HideUI();

private:
    struct Shared {
        bool allPlayersReadyToStart = false;
        std::map<ClientId, ClientConnectionInfo> clientConnectionInfo;
    };

    void OnCreate() override;
    void OnStart() override;

    void HandleSceneLoaded(const std::string& sceneName);
    void HandleClientConnected(ClientId clientId);
    void HandleClientDisconnected(ClientId clientId);
    void PrepareRace();
    void JoinPendingMatch(const std::string& occasion);

    void FindTemplateAndProfiles();
    void FindSpawnPoints();
    Pose GridPose(size_t slot) const;
    ClientConnectionInfo ChoiceOf(ClientId clientId) const;
    const ObjectTemplate& TemplateFor(const ClientConnectionInfo& choice) const;
    void RemovePlayerVehicle(ClientId clientId);
    /// A car whose driver's link was lost waits out its grace period, on the server.
    bool KeepsCarOf(ClientId clientId) const;
    /// A player host's drop is the host migration's to deal with.
    static bool HandsOverHostDrop();
    /// Knocks again, with this peer's ticket, until the server lets it back in or the reconnect window has passed.
    Routine RejoinRoutine();
    bool PrepareManualStart();

    struct GridPlace {
        Ref<SceneObject> vehicle;
        size_t slot = 0;
    };

    Ref<NetSession> session;
    std::map<ClientId, GridPlace> spawnedVehicles;
    bool isRejoining = false;
};

}  // namespace gravlin::TavrimoIntegration::Network
