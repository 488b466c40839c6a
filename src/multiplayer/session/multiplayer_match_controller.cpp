/*
 * Follows scene loads and connection events to run this peer's side of a race. OnStart() and
 * HandleSceneLoaded() both ready a race scene and join the pending match if the session is not
 * listening yet. On the server, connections and scene loads spawn cars, and a disconnect removes
 * one unless its grace period applies. On a client, the end of its own connection leads to host
 * migration, RejoinRoutine() or a failure message.
 */
#include "multiplayer/session/multiplayer_match_controller.h"

#include "game_state/scene_names.h"
#include "multiplayer/cars/host_anti_cheat.h"
#include "multiplayer/disconnects/race_grace_period_manager.h"
#include "multiplayer/migration/host_migration_coordinator.h"
#include "multiplayer/referee/network_race_director.h"
#include "multiplayer/screens/multiplayer_results_screen_ui.h"
#include "multiplayer/screens/multiplayer_scoreboard_ui.h"
#include "multiplayer/session/match_launcher_bridge.h"
#include "multiplayer/session/network_manager_singleton_guard.h"
#include "platform/application.h"
#include "platform/core/global.h"
#include "platform/core/log.h"
#include "platform/net/replication/net_object.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

/// As long as the server keeps a dropped driver's car.
constexpr double kRejoinWindowSeconds = 10;
constexpr double kRejoinRetrySeconds = 1;

bool IsRaceScene(std::string_view name) {
    return !name.empty() && name != kMainMenuScene && name != kLoadingScene && name != "MainMenu";
}

template <class Service>
void EnsureService(const char* objectName) {
    // PrepareRace() can run more than once, so a service that is already in the scene is kept.
    if (Scene::Find<Service>()) return;
    Scene::CreateWith<Service>(objectName);
    Log::Info("[MultiplayerMatchController] Auto-instantiated {} service.", objectName);
}

}  // namespace

bool& MultiplayerMatchController::AllPlayersReadyToStart() {
    return Global<Shared>().allPlayersReadyToStart;
}

void MultiplayerMatchController::RegisterClientConnectionInfo(ClientId clientId, ClientConnectionInfo info) {
    Log::Info(
        "[MultiplayerMatchController] Registered ClientId={}: VehicleIndex={}, Profile='{}', SkinIndex={}, Name='{}'",
        clientId, info.vehicleIndex, info.profileName, info.skinIndex, info.playerName);
    Global<Shared>().clientConnectionInfo[clientId] = std::move(info);
}

void MultiplayerMatchController::OnCreate() {
    // Only the instance that claims the singleton subscribes, so a duplicate does not handle the
    // same events a second time.
    if (!ClaimPersistentInstance()) return;
    session = Object().GetOrAdd<NetSession>();
    session->OnClientConnected.Subscribe(this, &MultiplayerMatchController::HandleClientConnected);
    session->OnClientDisconnected.Subscribe(this, &MultiplayerMatchController::HandleClientDisconnected);
    Scenes::OnLoaded().Subscribe(this, &MultiplayerMatchController::HandleSceneLoaded);
}

void MultiplayerMatchController::OnStart() {
    if (!IsRaceScene(Scenes::ActiveName())) {
        return Log::Info(
            "[MultiplayerMatchController] Instantiated in non-gameplay scene — deferring auto-join and service setup "
            "until race scene loads.");
    }
    PrepareRace();
    if (session->IsListening()) {
        Log::Info("[MultiplayerMatchController] Already connected/listening to active match session.");
        SetStatus("Connected to match.");
        return HideUI();
    }
    SetStatus("Ready to Host or Join match.");
    JoinPendingMatch("");
}

void MultiplayerMatchController::HandleSceneLoaded(const std::string& sceneName) {
    Log::Info("[MultiplayerMatchController] Scene loaded: '{}'", sceneName);
    // This part runs for menus and loading scenes too. RemovePlayerVehicle() takes its entry out
    // of the table, which is what ends the loop below.
    HideUI();
    while (!spawnedVehicles.empty()) RemovePlayerVehicle(spawnedVehicles.begin()->first);
    if (!IsRaceScene(sceneName)) return;

    // Must drop before cars are spawned, or the last race's readiness would carry over into this
    // one.
    AllPlayersReadyToStart() = false;
    Log::Info("[MultiplayerMatchController] Cleared stale spawnedVehicles for new scene.");
    PrepareRace();
    // Clients that stayed connected across the load get their new cars here, not from
    // HandleClientConnected().
    if (session->IsServer()) {
        for (const ClientId client : session->ConnectedClients()) SpawnPlayerVehicle(client);
    } else if (!session->IsListening()) {
        JoinPendingMatch(fmt::format(" on scene load '{}'", sceneName));
    }
}

void MultiplayerMatchController::PrepareRace() {
    FindTemplateAndProfiles();
    FindSpawnPoints();
    EnsureService<NetworkRaceDirector>("[NetworkRaceDirector]");
    if (auto* migration = HostMigrationCoordinator::Instance()) {
        // Unsubscribing first keeps a single subscription however many race scenes are loaded.
        migration->OnHostDropDnf.Unsubscribe(this);
        migration->OnHostDropDnf.Subscribe(this, &MultiplayerMatchController::HandleHostDropDnf);
    }
    if (Application::IsHeadless()) return;
    EnsureService<UI::MultiplayerScoreboardUI>("[MultiplayerScoreboardUI]");
    EnsureService<UI::MultiplayerResultsScreenUI>("[MultiplayerResultsScreenUI]");
}

void MultiplayerMatchController::JoinPendingMatch(const std::string& occasion) {
    const std::optional<TavrimoMatchInfo> match = MatchLauncherBridge::PendingMatchInfo();
    if (!match || match->serverEndpoint.empty()) return;
    Log::Info("[MultiplayerMatchController] Auto-joining match {} at {}{}...", match->matchId, match->serverEndpoint,
              occasion);
    SetStatus(fmt::format("Auto-joining match at {}...", match->serverEndpoint));
    HideUI();
    NetworkManagerSingletonGuard::ConnectAsClient(*match);
}

void MultiplayerMatchController::HandleClientConnected(ClientId clientId) {
    if (!session->IsServer()) {
        // A client acts on its own connection and ignores events for other ids.
        if (clientId != session->LocalClientId()) return;
        Log::Info("[MultiplayerMatchController] Client connected successfully to Host! (LocalClientId={})", clientId);
        SetStatus("Connected to match!");
        return HideUI();
    }
    HostAntiCheat::OnClientDisconnected(clientId);
    Log::Info("[MultiplayerMatchController] Player connected to Server: ClientId={}", clientId);
    // Owning one spawned object, whatever it is, is enough to skip the spawn.
    const std::vector<NetObject*> spawned = session->SpawnedObjects();
    if (std::ranges::find(spawned, clientId, &NetObject::OwnerClientId) == spawned.end())
        return SpawnPlayerVehicle(clientId);
    Log::Info("[MultiplayerMatchController] Player already exists for ClientId={}, skipping manual spawn.", clientId);
}

void MultiplayerMatchController::HandleClientDisconnected(ClientId clientId) {
    HostAntiCheat::OnClientDisconnected(clientId);
    // A client that is still listening has kept its own connection, so the event is about another
    // peer.
    const bool isRivalLeaving = session->IsListening() && !session->IsServer();
    if (isRivalLeaving) return;

    const std::string reason =
        session->DisconnectReason().empty() ? "Handshake rejected or timeout" : session->DisconnectReason();
    Log::Info("[MultiplayerMatchController] Disconnected: ClientId={}. Reason: '{}'", clientId, reason);
    if (session->IsServer()) {
        // A kept car keeps its driver's connection info as well; otherwise both go.
        if (KeepsCarOf(clientId)) return;
        Global<Shared>().clientConnectionInfo.erase(clientId);
        return RemovePlayerVehicle(clientId);
    }
    // From here on it is this peer's own connection that ended. The server's id does not count as
    // racing, so a stopped host does not try to rejoin itself.
    const bool wasRacing = session->LocalClientId() != kServerClientId && IsRaceScene(Scenes::ActiveName());
    // A drop during RejoinRoutine() is left to its loop, which reads the link state itself.
    if (isRejoining || HandsOverHostDrop()) return;
    if (session->WasLinkLost() && wasRacing) {
        StartRoutine(RejoinRoutine());
        return;
    }
    ShowFailure("Disconnected: " + reason);
}

}  // namespace gravlin::TavrimoIntegration::Network

namespace gravlin::TavrimoIntegration::Network {

// All of this must hold: the link was lost rather than closed, the car is still in the table, and
// it has a grace period manager.
bool MultiplayerMatchController::KeepsCarOf(ClientId clientId) const {
    const auto place = spawnedVehicles.find(clientId);
    return session->WasLinkLost() && place != spawnedVehicles.end() && place->second.vehicle &&
           place->second.vehicle->Get<RaceGracePeriodManager>();
}

// Only a match with an elected player host qualifies, and only while a coordinator exists. A
// dedicated server's drop goes on to the rejoin.
bool MultiplayerMatchController::HandsOverHostDrop() {
    const auto& match = MatchLauncherBridge::PendingMatchInfo();
    return match && !match->hostPlayerId.empty() && HostMigrationCoordinator::Instance();
}

// The isRejoining flag keeps a second routine from starting beside this one. With a window of 10 s
// and a pause of 1 s there are about ten knocks at most, fewer when an attempt is still under way
// at the next turn and is left alone.
Routine MultiplayerMatchController::RejoinRoutine() {
    isRejoining = true;
    // Measured in real time, as the pauses are, so that a stopped game clock does not stretch the
    // window.
    const double giveUpAt = Time::RealNow() + kRejoinWindowSeconds;
    ShowFailure("Connection lost — reconnecting...");
    while (Time::RealNow() < giveUpAt && !session->IsConnectedClient()) {
        // A server that answers and says no means it.
        if (!session->IsListening() && !session->WasLinkLost()) break;
        if (!session->IsListening()) {
            Log::Info("[MultiplayerMatchController] Knocking again as ClientId={}...", session->LocalClientId());
            session->Reconnect();
        }
        co_await RealSeconds(kRejoinRetrySeconds);
    }
    isRejoining = false;
    if (session->IsConnectedClient()) co_return;
    // Taken before Shutdown(), which may change the state that it reads.
    const bool wasRefused = !session->IsListening() && !session->WasLinkLost();
    session->Shutdown();
    const std::string& reason = session->DisconnectReason();
    ShowFailure("Disconnected: " + (wasRefused && !reason.empty() ? reason : "The connection to the server was lost."));
}

}  // namespace gravlin::TavrimoIntegration::Network
