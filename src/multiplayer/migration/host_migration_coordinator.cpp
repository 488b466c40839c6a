/*
 * Keeps the list of connected clients and, when the peer-host of a match drops, runs one routine
 * that settles what this peer does next. The routine ends the match with a DNF if the race is not
 * under way or nobody else is left. Otherwise it shuts the dead session down, and this peer either
 * starts hosting or looks for the peer that does. No votes are exchanged: each peer works out the
 * election from its own client list, so peers agree only while their lists do. The match info read
 * at the start supplies the port, the token and the key for finding one another.
 */
#include "multiplayer/migration/host_migration_coordinator.h"

#include "multiplayer/cars/host_anti_cheat.h"
#include "multiplayer/discovery/host_address_discovery.h"
#include "multiplayer/session/endpoint.h"
#include "multiplayer/session/host_election_manager.h"
#include "multiplayer/session/match_launcher_bridge.h"
#include "multiplayer/session/network_manager_singleton_guard.h"
#include "platform/core/global.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/net/replication/net_session.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

constexpr double kShutdownSettleSeconds = 0.5;
constexpr double kDiscoveryIntervalSeconds = 1;

// A type of its own, because `Global` is asked for by type and a bare bool would give the flag no
// name of its own.
struct Quitting {
    bool value = false;
};

/// The last piece of the match's server endpoint, which is where the match expects its host.
uint16_t MigrationPort(const std::optional<TavrimoMatchInfo>& match) {
    if (!match || match->serverEndpoint.empty()) return Transport::kDefaultPort;
    // "host:7777" splits into "host" and "7777", and the last piece gives port 7777.
    const std::vector<std::string> pieces = Split(match->serverEndpoint, ':');
    return ParsePort(pieces.back());
}

}  // namespace

bool& HostMigrationCoordinator::IsQuitting() {
    return Global<Quitting>().value;
}

// Falls back on a search of the scene, so it also finds a coordinator that has not claimed the
// instance yet. `HasInstance` does not search.
HostMigrationCoordinator* HostMigrationCoordinator::Instance() {
    if (IsQuitting()) return nullptr;
    if (HostMigrationCoordinator* cached = Singleton::Instance()) return cached;
    return Scene::Find<HostMigrationCoordinator>();
}

void HostMigrationCoordinator::OnStart() {
    matchInfo = MatchLauncherBridge::PendingMatchInfo();
    session = NetSession::Current();
    if (!session) return;
    // Clients who were connected before the subscription raise no event here, so they go through
    // the same handler first.
    for (const ClientId client : session->ConnectedClients()) HandleClientConnected(client);
    session->OnClientConnected.Subscribe(this, &HostMigrationCoordinator::HandleClientConnected);
    session->OnClientDisconnected.Subscribe(this, &HostMigrationCoordinator::HandleClientDisconnected);
}

void HostMigrationCoordinator::OnDestroy() {
    if (!session) return;
    session->OnClientConnected.Unsubscribe(this);
    session->OnClientDisconnected.Unsubscribe(this);
}

void HostMigrationCoordinator::NotifyRaceStarted() {
    raceStartTime = Time::Now();
    Log::Info("[HostMigration] Race started — host-drop DNF timer is live.");
}

void HostMigrationCoordinator::HandleClientConnected(ClientId clientId) {
    // A client may be both listed at the start and announced later; a second entry would inflate
    // the count of remaining players.
    if (std::ranges::find(connectedClients, clientId) == connectedClients.end()) connectedClients.push_back(clientId);
}

void HostMigrationCoordinator::HandleClientDisconnected(ClientId clientId) {
    // Must come before the drop is handled: the host's own id would otherwise count as a remaining
    // player and could win the election.
    std::erase(connectedClients, clientId);
    HostAntiCheat::OnClientDisconnected(clientId);
    // A dedicated server that drops is no player who left; the match controller knocks on its door again.
    const bool isPlayerHosted = matchInfo && !matchInfo->hostPlayerId.empty();
    // Only a client that loses its player host goes on. `isHandlingDrop` keeps a second notice
    // from starting a second routine.
    if (!session || session->IsServer() || clientId != kServerClientId || !isPlayerHosted || isHandlingDrop) return;
    Log::Warning("[HostMigration] Host disconnected!");
    StartRoutine(HostDropRoutine());
}

bool HostMigrationCoordinator::IsRaceRunning() const {
    // The first test is needed because the unset value is -1: at game time 10 the difference would
    // be 11 s and pass for a running race. With a start at 20 and the default of 5 s, this turns
    // true at 25.
    return raceStartTime > 0 && Time::Now() - raceStartTime >= minimumRaceTimeForDnf;
}

Routine HostMigrationCoordinator::HostDropRoutine() {
    isHandlingDrop = true;
    // Both values are taken before the shutdown and the wait, which could change them.
    const size_t remaining = connectedClients.size();
    const bool isRunning = IsRaceRunning();
    Log::Info("[HostMigration] Remaining players: {} | RaceRunning: {}", remaining, TrueOrFalse(isRunning));
    // At one remaining, only this peer is left. That reason is given first, even when the race had
    // not started either.
    if (!isRunning || remaining <= 1) {
        co_return EndWithDnf(remaining > 1 ? "Host disconnected before race started."
                                           : "Host disconnected — not enough players to continue.");
    }
    if (session->IsListening()) session->Shutdown();
    // Also when the link has gone already: the rest of this peer is still hearing of the drop, as a client.
    co_await RealSeconds(kShutdownSettleSeconds);
    if (TryElectSelfAsNewHost()) {
        BecomeNewHost();
        isHandlingDrop = false;
        co_return;
    }

    Log::Info("[HostMigration] Waiting for new host to announce...");
    // The discoveries may answer after this routine has ended.
    const auto reconnected = std::make_shared<bool>(false);
    // `waited` grows by 1 per pass, which equals seconds only while the discovery interval is 1 s;
    // change the two together. With the default timeout of 10 there are at most ten lookups.
    for (float waited = 0; waited < migrationTimeoutSeconds && !*reconnected; ++waited) {
        co_await RealSeconds(kDiscoveryIntervalSeconds);
        // Looked at again after the pause, since an earlier lookup may have succeeded during it.
        // Without match info there is nothing to look up, and the loop just runs out its time.
        if (!matchInfo || *reconnected) continue;
        HostAddressDiscovery::Instance().DiscoverHost(
            *matchInfo, matchInfo->joinToken, [this, reconnected, self = Ref<HostMigrationCoordinator>(*this)](
                                                  const std::string& endpoint) {
                if (self && !*reconnected) ReconnectTo(endpoint, *reconnected);
            });
    }
    isHandlingDrop = false;
    if (*reconnected) co_return;
    Log::Error("[HostMigration] Could not find new host in time. Ending with DNF.");
    EndWithDnf("Could not reconnect to migrated host in time.");
}

void HostMigrationCoordinator::ReconnectTo(const std::string& endpoint, bool& reconnected) {
    Log::Info("[HostMigration] New host found at {}. Reconnecting...", endpoint);
    Transport* transport = session ? session->GetTransport() : nullptr;
    if (!transport) return Log::Warning("[HostMigration] No session to reconnect with.");
    AimAt(*transport, ParseEndpoint(endpoint));
    transport->listenAddress = kAllInterfaces;
    session->config.requiresApproval = true;
    // A client that fails to start leaves the flag false, so the waiting loop keeps asking.
    reconnected = session->StartClient();
}

// Clears the flag before raising the event, so listeners find the drop already dealt with.
void HostMigrationCoordinator::EndWithDnf(const std::string& reason) {
    isHandlingDrop = false;
    Log::Info("[HostMigration] Ending match with DNF: {}", reason);
    OnHostDropDnf.Raise(reason);
}

// Only answers the question and changes nothing. With clients 2 and 3 left, peer 2 gets true and
// peer 3 false.
bool HostMigrationCoordinator::TryElectSelfAsNewHost() const {
    if (!matchInfo || HostElectionManager::LocalPlayerId().empty()) return false;
    // Without a session the largest possible id stands in, which loses to any smaller id in the
    // list.
    const ClientId own = session ? session->LocalClientId() : UINT64_MAX;
    if (connectedClients.empty() || own != std::ranges::min(connectedClients)) return false;
    Log::Info("[HostMigration] Elected as new host: LocalClientId={}", own);
    return true;
}

// The order matters: the port and the admission rule are set before the host starts, so nobody is
// let in under other terms, and the announcement follows a successful start, so the others are not
// sent to a host that is not listening.
void HostMigrationCoordinator::BecomeNewHost() {
    Log::Info("[HostMigration] This player has been elected as new Host.");
    HostAntiCheat::Reset();
    const uint16_t port = MigrationPort(matchInfo);
    if (Transport* transport = session->GetTransport()) BindTo(*transport, port);
    // The party's token still decides who may come in.
    if (matchInfo) NetworkManagerSingletonGuard::AdmitPartyOf(*session, *matchInfo);
    if (!session->StartHost()) {
        Log::Error("[HostMigration] Failed to StartHost after migration. Ending with DNF.");
        return EndWithDnf("Host migration failed — could not rebind transport.");
    }
    if (!matchInfo) return;
    HostAddressDiscovery::Instance().AnnounceHost(*matchInfo, matchInfo->joinToken, port);
    Log::Info("[HostMigration] Migration complete — now serving as Host.");
}

}  // namespace gravlin::TavrimoIntegration::Network
