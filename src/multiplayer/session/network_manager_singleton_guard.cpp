/*
 * Opens and closes the network session for one match. ConnectAsClient() goes straight to a
 * dedicated server, hosts the match, or looks for its elected host, while InitializeForMatch() can
 * open a server or host directly. Payload or admission is set up before the session starts.
 * StartedMatch remembers the match begun and the running discovery; ShutdownForAbort() ends both,
 * so that the same match can be started again.
 */
#include "multiplayer/session/network_manager_singleton_guard.h"

#include "game_state/scene_names.h"
#include "multiplayer/cars/authoritative_network_vehicle.h"
#include "multiplayer/discovery/host_address_discovery.h"
#include "multiplayer/referee/network_race_director.h"
#include "multiplayer/session/admission.h"
#include "multiplayer/session/client_connection_payload.h"
#include "multiplayer/session/endpoint.h"
#include "multiplayer/session/host_election_manager.h"
#include "multiplayer/session/multiplayer_match_controller.h"
#include "platform/application.h"
#include "platform/core/global.h"
#include "platform/core/log.h"
#include "platform/net/replication/udp_transport.h"
#include "platform/scene/resources.h"
#include "platform_client/deployment_settings.h"

namespace gravlin::TavrimoIntegration::Network::NetworkManagerSingletonGuard {
namespace {

constexpr const char* kSessionObjectName = "[NetworkManager_Session]";
constexpr int kHostPortAttempts = 3;

/// The race scene has two ways into a match, and both are taken on the same load.
struct StartedMatch {
    std::optional<std::string> id;
    RoutineHandle discovery;
};

// The controller is added last: its OnCreate() takes the object's NetSession and would otherwise
// add one itself.
void BuildSessionInCode(SceneObject& object) {
    object.Add<UdpTransport>();
    NetSession& session = object.Add<NetSession>();
    if (const auto car = Resources::Load<ObjectTemplate>(kGenericNetworkCar)) session.config.templates.push_back(*car);
    object.Add<MultiplayerMatchController>();
}

void ReportFailure(const std::string& message) {
    if (auto* controller = MultiplayerMatchController::Instance()) controller->ShowFailure(message);
}

bool AllowsOnlyRaceScene(const std::string& scene) {
    if (scene == kArenaScene) return true;
    // CleanDriverName() serves here to strip control characters from the refused name and to limit
    // its length in the log.
    Log::Warning(
        "[NetworkManagerSingletonGuard] Refused to load '{}'. The client stays locked to {} for the "
        "server-authoritative "
        "match.",
        CleanDriverName(scene), kArenaScene);
    return false;
}

std::optional<uint16_t> StartHostNear(NetSession& session, uint16_t basePort) {
    // The sum is checked as an int before the cast, so it cannot wrap round. A base of 5000 tries
    // 5000, 5001 and 5002; a base of 65534 stops after 65535.
    for (int attempt = 1; attempt <= kHostPortAttempts && IsPort(basePort + attempt - 1); ++attempt) {
        const auto port = static_cast<uint16_t>(basePort + attempt - 1);
        BindTo(*session.GetTransport(), port);
        Log::Info("[NetworkManagerSingletonGuard] HOST binding on 0.0.0.0:{} (attempt {})...", port, attempt);
        // A taken port is expected on a machine that runs more than one copy, so only running out of ports is an
        // error.
        if (session.TryStartHost()) return port;
        Log::Warning("[NetworkManagerSingletonGuard] StartHost() failed on port {}: {}. Trying the next port...", port,
                     session.StartProblem());
    }
    Log::Error("[NetworkManagerSingletonGuard] StartHost() failed on all attempted ports: {}.", session.StartProblem());
    return std::nullopt;
}

void HostMatch(NetSession& session, const TavrimoMatchInfo& match) {
    if (session.IsListening()) {
        Log::Warning(
            "[NetworkManagerSingletonGuard] The session was already listening. Shutting it down before hosting.");
        session.Shutdown();
    }
    // The name the host's own car reports, guest callsign and all: the spawn writes this one over it.
    MultiplayerMatchController::RegisterClientConnectionInfo(kServerClientId, LocalDriver());
    // Admission must be installed before the host starts to listen.
    AdmitPartyOf(session, match);
    const std::optional<uint16_t> port = StartHostNear(session, ParseEndpoint(match.serverEndpoint).port);
    if (!port) return ReportFailure("Failed to start Host.");
    Log::Info("[NetworkManagerSingletonGuard] Host started for match {} on port {}", match.matchId, *port);
    // Announces the port that was really bound, which may lie up to two above the one in the
    // match.
    HostAddressDiscovery::Instance().AnnounceHost(match, match.joinToken, *port);
}

void FindHost(const TavrimoMatchInfo& match) {
    // Only one search is kept at a time, so the old one is stopped before its handle is replaced.
    Global<StartedMatch>().discovery.Stop();
    // The callbacks can run after this function has returned, so the match is captured by value
    // and the session is looked up again when a host is found.
    Global<StartedMatch>().discovery = HostAddressDiscovery::Instance().DiscoverHost(
        match, match.joinToken,
        [match](const std::string& endpoint) { ApplyEndpointAndConnect(EnsureNetworkManager(), endpoint, match); },
        [] { ReportFailure("The host could not be found."); });
}

}  // namespace

NetSession* Instance() {
    return NetSession::Current();
}

NetSession& EnsureNetworkManager() {
    if (Instance()) return *Instance();
    const auto recipe = Resources::Load<ObjectTemplate>(kSessionTemplate);
    if (recipe) {
        Log::Info("[NetworkManagerSingletonGuard] Made the session object from the built-in template.");
    } else {
        Log::Warning(
            "[NetworkManagerSingletonGuard] The template '{}' is missing. Building the session object in code.",
            kSessionTemplate);
    }
    // Made from the template or in code, the object gets the same name and is kept across scene
    // loads, so a session begun in one scene goes on in the next.
    SceneObject& object = Scene::Instantiate({kSessionObjectName, recipe ? recipe->build : BuildSessionInCode});
    object.KeepAcrossScenes();
    return *object.Get<NetSession>();
}

Bytes BuildConnectionPayload(const std::string& joinToken) {
    return ClientConnectionPayload::ForLocalPlayer(joinToken).Write();
}

void ConnectAsClient(const TavrimoMatchInfo& match) {
    // The first call for a match stores its id and goes on; a second with the same id stops here.
    // The id stays, even after a failed start, until ShutdownForAbort() clears it or another match
    // replaces it.
    if (std::exchange(Global<StartedMatch>().id, match.matchId) == match.matchId) return;
    NetSession& session = EnsureNetworkManager();
    session.config.connectionPayload = BuildConnectionPayload(match.joinToken);
    if (match.hostPlayerId.empty()) {
        Log::Info(
            "[NetworkManagerSingletonGuard] Dedicated Server match detected (no host elected). Connecting directly to "
            "{}...",
            match.serverEndpoint);
        return ApplyEndpointAndConnect(session, match.serverEndpoint, match);
    }
    // The elected host opens the session itself, and every other peer searches for it.
    HostElectionManager::IsLocalPlayerHost(match) ? HostMatch(session, match) : FindHost(match);
}

void ApplyEndpointAndConnect(NetSession& session, const std::string& endpoint, const TavrimoMatchInfo& match) {
    // An empty endpoint leaves the transport's present target as it is.
    if (!endpoint.empty()) AimAt(*session.GetTransport(), ParseEndpoint(endpoint));
    // A start that returns false is no failure when the session is already listening.
    if (!session.StartClient() && !session.IsListening()) return ReportFailure("Failed to start Client.");
    Log::Info("[NetworkManagerSingletonGuard] Client connecting to {} for match {}", endpoint, match.matchId);
    if (!session.config.managesScenes) return;
    session.sceneGuard = AllowsOnlyRaceScene;
    Log::Info("[NetworkManagerSingletonGuard] Client scene guard active: locked to Systems_Prototype.");
}

void AdmitPartyOf(NetSession& session, const TavrimoMatchInfo& match) {
    // The match's join token is passed on only when the deployment settings ask for it.
    Admission::Install(session, {.joinToken = DeploymentSettings::Current().requireJoinToken ? match.joinToken : "",
                                 .raceEvent = ChosenEvent()});
}

void InitializeForMatch(const TavrimoMatchInfo& match, bool isHost) {
    const bool isHeadless = Application::IsHeadless();
    // A headless process serves the match even when isHost is false; any other peer that is not
    // the host goes through ConnectAsClient().
    if (!isHost && !isHeadless) return ConnectAsClient(match);
    NetSession& session = EnsureNetworkManager();
    if (session.IsListening()) return;

    Transport& transport = *session.GetTransport();
    // Only this one port is tried, unlike in StartHostNear(). Without an endpoint the transport
    // keeps its own port.
    BindTo(transport, match.serverEndpoint.empty() ? transport.port : ParseEndpoint(match.serverEndpoint).port);
    AdmitPartyOf(session, match);
    if (!(isHeadless ? session.StartServer() : session.StartHost())) return ReportFailure("Failed to start Host.");
    Log::Info("[NetworkManagerSingletonGuard] {} started for match {}", isHeadless ? "Dedicated Server" : "Host",
              match.matchId);
}

void ShutdownForAbort() {
    // Discovery stops before the session does, so that a host found late does not start a new
    // connection after the shutdown.
    Global<StartedMatch>().discovery.Stop();
    Global<StartedMatch>().id.reset();
    NetworkRaceDirector::Pending() = {};
    // Instance() does not create anything, so no session is made just to be shut down.
    if (Instance()) Instance()->Shutdown();
}

}  // namespace gravlin::TavrimoIntegration::Network::NetworkManagerSingletonGuard
