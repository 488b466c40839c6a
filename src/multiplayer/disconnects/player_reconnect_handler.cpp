/*
 * Keeps the state of drivers who lose their link and gives it back when they return. A
 * disconnection on the server files a candidate under the client's id; the next connection with
 * that id takes it out again, checks its age and join token, and only then restores the car. The
 * session is fetched in OnCreate, before OnStart subscribes to its events; without one the handler
 * stays idle. Cars that waited in their grace period are released here rather than moved.
 */
#include "multiplayer/disconnects/player_reconnect_handler.h"

#include "multiplayer/cars/authoritative_network_vehicle.h"
#include "multiplayer/disconnects/race_grace_period_manager.h"
#include "multiplayer/referee/network_race_director.h"
#include "multiplayer/session/admission.h"
#include "multiplayer/session/match_launcher_bridge.h"
#include "platform/core/crypto.h"
#include "platform/core/log.h"
#include "platform/net/replication/net_object.h"
#include "platform/net/replication/net_session.h"
#include "platform/scene/time.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

// Empty when the session has no Admission, which ValidateAndRestore treats as nothing to check
// against.
std::string JoinTokenOf(const NetSession& session, ClientId client) {
    const auto* admission = session.Object().Get<Admission>();
    return admission ? admission->JoinTokenOf(client) : "";
}

RaceGracePeriodManager* GraceOf(ClientId client) {
    for (RaceGracePeriodManager* grace : Scene::FindAll<RaceGracePeriodManager>())
        if (grace->OwnerClientId() == client) return grace;
    return nullptr;
}

}  // namespace

void PlayerReconnectHandler::OnCreate() {
    networkManager = Object().Get<NetSession>();
}

void PlayerReconnectHandler::OnStart() {
    if (!networkManager) return;
    networkManager->OnClientConnected.Subscribe(this, &PlayerReconnectHandler::OnClientConnected);
    networkManager->OnClientDisconnected.Subscribe(this, &PlayerReconnectHandler::OnClientDisconnected);
}

void PlayerReconnectHandler::OnDestroy() {
    if (!networkManager) return;
    networkManager->OnClientConnected.Unsubscribe(this);
    networkManager->OnClientDisconnected.Unsubscribe(this);
}

// Old entries go first, so an expired one under the same id cannot block the new one. An entry
// still within the window is kept as it is, because try_emplace does not overwrite: the first
// disconnect time and snapshot stand.
void PlayerReconnectHandler::RegisterPendingReconnect(ClientId clientId, const std::string& playerId,
                                                      const std::string& matchId, const std::string& token,
                                                      const VehicleStateSnapshot& lastKnownState) {
    ForgetStaleCandidates();
    pendingReconnects.try_emplace(clientId, ReconnectCandidate{.clientId = clientId,
                                                               .playerId = playerId,
                                                               .matchId = matchId,
                                                               .joinToken = token,
                                                               .disconnectTime = Time::Now(),
                                                               .lastKnownSnapshot = lastKnownState,
                                                               .hasSnapshot = true});
}

// Acts only on the server, for a client that the session still counts as connected, and once per
// absence.
void PlayerReconnectHandler::OnClientDisconnected(ClientId clientId) {
    if (!networkManager->IsServer() || !networkManager->IsConnected(clientId) || pendingReconnects.contains(clientId))
        return;
    // The session still knows the driver's token while it tells of their leaving.
    const auto* car = AuthoritativeNetworkVehicle::FindOwnedBy(clientId);
    const auto& match = MatchLauncherBridge::PendingMatchInfo();
    RegisterPendingReconnect(clientId, std::to_string(clientId), match ? match->matchId : "",
                             JoinTokenOf(*networkManager, clientId), car ? car->serverSnapshot.Get() : VehicleStateSnapshot{});
    // The entry was filed just above, so at() finds it. Registering marks the snapshot as present,
    // which has to be taken back here when the driver had no car and an empty snapshot was passed.
    ReconnectCandidate& candidate = pendingReconnects.at(clientId);
    candidate.hasSnapshot = car != nullptr;
    if (const auto* referee = NetworkRaceDirector::Instance()) {
        // A driver whom the referee does not know keeps the defaults, checkpoint 0 and lap 1.
        if (const auto driver = referee->PlayerStates().find(clientId); driver != referee->PlayerStates().end()) {
            candidate.lastKnownCheckpoint = driver->second.currentCheckpoint;
            candidate.lastKnownLap = driver->second.currentLap;
        }
    }
}

void PlayerReconnectHandler::OnClientConnected(ClientId clientId) {
    // The candidate leaves the map whatever the checks decide, so one absence gives one attempt at
    // restoring. A client with no entry is a newcomer and passes without a word.
    auto candidate = pendingReconnects.extract(clientId);
    if (candidate) ValidateAndRestore(candidate.mapped());
}

// Uses the same strict comparison as ValidateAndRestore: with a window of 10 s, an absence of
// exactly 10 s still counts as in time.
void PlayerReconnectHandler::ForgetStaleCandidates() {
    // A driver who left for good never comes back to claim their place.
    std::erase_if(pendingReconnects, [this](const auto& entry) {
        return Time::Now() - entry.second.disconnectTime > reconnectWindowSeconds;
    });
}

// The age is checked again here, since stale entries are only swept when another driver is
// registered and an expired one may still be in the map.
void PlayerReconnectHandler::ValidateAndRestore(const ReconnectCandidate& candidate) {
    const double elapsed = Time::Now() - candidate.disconnectTime;
    if (elapsed > reconnectWindowSeconds)
        return Log::Warning("[PlayerReconnect] Candidate {} missed reconnect window.", candidate.playerId);
    Log::Info("[PlayerReconnect] Player {} reconnected after {:.1f}s. Validating...", candidate.playerId, elapsed);
    // This must come before the comparison: JoinTokenOf gives an empty string when there is no
    // Admission, and two empty tokens would compare as equal.
    if (candidate.joinToken.empty()) return Log::Warning("[PlayerReconnect] No token available. Cannot validate.");
    if (!Crypto::SecretsEqual(JoinTokenOf(*networkManager, candidate.clientId), candidate.joinToken))
        return Log::Warning("[PlayerReconnect] Player {} came back with another join token. Not restored.",
                            candidate.playerId);
    RestorePlayerState(candidate);
}

// Two cases are told apart: a car still in its grace period stays where it is and is only
// released, while another car of the same driver is set to the remembered snapshot. Whether it was
// kept must be read before RestoreVehicle, which clears that flag. A snapshot with ServerTick 0
// holds no state and is not applied.
void PlayerReconnectHandler::RestorePlayerState(const ReconnectCandidate& candidate) {
    RaceGracePeriodManager* grace = GraceOf(candidate.clientId);
    // A car that waited out the absence is where it stopped, which is newer than where its driver left it.
    const bool wasKept = grace && grace->IsDisconnected();
    if (candidate.hasSnapshot && candidate.lastKnownSnapshot.ServerTick != 0 && !wasKept) {
        if (auto* car = AuthoritativeNetworkVehicle::FindOwnedBy(candidate.clientId)) {
            car->ApplyInitialSnapshot(candidate.lastKnownSnapshot);
            Log::Info("[PlayerReconnect] Restored snapshot state for ClientId={}", candidate.clientId);
        }
    }
    if (grace) grace->RestoreVehicle();
    Log::Info("[PlayerReconnect] Player {} fully restored.", candidate.playerId);
}

}  // namespace gravlin::TavrimoIntegration::Network
