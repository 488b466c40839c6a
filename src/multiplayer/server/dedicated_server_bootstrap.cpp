/*
 * Runs a game process as a race server, from its command line to its shutdown. OnCreate reads the
 * settings, then OnStart opens the port, installs admission, enters the race scene and waits for
 * players. StartRace and FinishRaceAndSubmitResults move the state on when called, and the latter
 * sends the receipt and schedules the shutdown. The session and the player list are shared by all
 * these steps, and each state change goes through SetState, so listeners, label and log agree.
 */
#include "multiplayer/server/dedicated_server_bootstrap.h"

#include "game_state/preference_keys.h"
#include "game_state/quilmar_event_flyer.h"
#include "game_state/scene_names.h"
#include "multiplayer/results/signing_key.h"
#include "multiplayer/session/admission.h"
#include "multiplayer/session/endpoint.h"
#include "multiplayer/session/network_manager_singleton_guard.h"
#include "platform/application.h"
#include "platform/core/log.h"
#include "platform/os/process.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"
#include "platform/ui/label.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

using ServerState = DedicatedServerBootstrap::ServerState;

constexpr int kFrameRate = 60;

// The state's number is the index, so the names must stand in the order of ServerState, and a new
// state needs a name here.
const char* NameOf(ServerState state) {
    constexpr const char* kNames[] = {"Initializing",      "WaitingForPlayers", "RaceActive",
                                      "GeneratingResults", "ShuttingDown",      "ShutdownComplete"};
    return kNames[static_cast<size_t>(state)];
}

/// The arena dresses itself by the active event, and the server must collide with what its clients see.
void ChooseEvent(const std::string& eventId) {
    // An empty id keeps the event already stored. Otherwise the id is saved even if no flyer is
    // found for it; only the flyer's details are then left as they were.
    if (eventId.empty()) return;
    Preferences::SetText(keys::kActiveEventId, eventId);
    if (const auto flyer = Resources::Load<QuilmarEventFlyer>("Events/" + eventId)) ActiveEvent::Store(*flyer);
}

// Installed as the session's scene guard: true lets a load go ahead, and every scene but the arena
// is refused.
bool AllowsOnlyRaceScene(const std::string& scene) {
    if (scene == kArenaScene) return true;
    Log::Warning("[DedicatedServerBootstrap] Blocked scene load to '{}'. Server stays in Systems_Prototype.", scene);
    return false;
}

}  // namespace

void DedicatedServerBootstrap::OnCreate() {
    // The server loads the race scene after this object exists, and its state and subscriptions
    // must outlive that change.
    Object().KeepAcrossScenes();
    Log::Info("[DedicatedServerBootstrap] Configuring for headless operation...");
    Application::Current().targetFrameRate = kFrameRate;
    Log::Info("[DedicatedServerBootstrap] Headless configuration complete.");
    // With no arguments the fields keep the values they already have.
    if (!Application::Current().arguments.empty()) ReadCommandLine();
    // The submitter is looked up in the scene, so it has to be configured again after each load.
    Scenes::OnLoaded().Subscribe(this, &DedicatedServerBootstrap::ConfigureResultSubmitter);
}

// Overwrites all of these fields with what Parse returns, including settings that the command line
// leaves out. It must run before OnStart, which uses the port.
void DedicatedServerBootstrap::ReadCommandLine() {
    const ServerCommandLine settings = ServerCommandLine::Parse(Application::Current().arguments);
    listenPort = settings.Port;
    matchId = settings.MatchId;
    tickRate = settings.TickRate;
    snapshotRate = settings.SnapshotRate;
    maxPlayers = settings.MaxPlayers;
    serverToken = settings.ServerToken;
    ChooseEvent(settings.EventId);
    if (settings.IsHeadless) Log::Info("[DedicatedServerBootstrap] Headless mode detected from CLI.");
    Log::Info("[DedicatedServerBootstrap] CLI: port={}, match={}, players={}, tick={}", listenPort, matchId, maxPlayers,
              tickRate);
}

void DedicatedServerBootstrap::OnStart() {
    SetState(ServerState::Initializing);
    Log::Info("[DedicatedServerBootstrap] Server starting on port {}...", listenPort);
    // Logs only whether a token was given, so that the token itself stays out of the log.
    Log::Info("[DedicatedServerBootstrap] Match: {}, Token: {}", matchId, serverToken.empty() ? "none" : "provided");
    if (SignsWithTheShippedKey()) {
        Log::Warning(
            "[DedicatedServerBootstrap] RACE_RESULT_HMAC_SECRET is not set, so results are signed with the key that "
            "every copy of the game ships with: a receipt shows only that some copy of the game signed it.");
    }
    // Made now rather than at the first result, so that its warning is there before anybody races.
    if (SignsWithItsOwnKey()) ResultSigningKey();
    // A server that cannot listen is of no use, so it passes through the shutdown states and the
    // process ends with exit code 1, which tells whatever started it that the start failed.
    if (!Listen()) {
        ShutdownServer("Start failed");
        return Application::Quit(1);
    }
    Log::Info("[DedicatedServerBootstrap] StartServer() succeeded. Port={}", listenPort);
    EnterRaceScene();
    // Set only after the port is open and the scene has been dealt with, so a listener that sees
    // this state knows that the session exists.
    SetState(ServerState::WaitingForPlayers);
    Log::Info("[DedicatedServerBootstrap] Server initialized and waiting for players.");
}

// Creates the session and starts it. The order matters: transport, handlers and admission are all
// in place before StartServer, so that the first client to connect is already checked and counted.
bool DedicatedServerBootstrap::Listen() {
    // Checked before the cast to 16 bits, which would wrap: 70000 would become 4464 and the server
    // would listen on the wrong port. Returning here leaves the session unset, which
    // ShutdownServer allows for.
    if (!IsPort(listenPort)) {
        Log::Error("[DedicatedServerBootstrap] Port {} is out of range: use 1 to 65535.", listenPort);
        return false;
    }
    session = NetworkManagerSingletonGuard::EnsureNetworkManager();
    BindTo(*session->GetTransport(), static_cast<uint16_t>(listenPort));
    session->config.requiresSameTemplates = false;
    session->OnClientConnected.Subscribe(this, &DedicatedServerBootstrap::HandlePlayerConnected);
    session->OnClientDisconnected.Subscribe(this, &DedicatedServerBootstrap::HandlePlayerDisconnected);
    InstallAdmission();
    if (session->StartServer()) return true;
    Log::Error("[DedicatedServerBootstrap] StartServer() returned false: port {} cannot be used.", listenPort);
    return false;
}

// Needs the session that Listen has just made. A variable missing from the environment becomes an
// empty string, and IsOpen decides whether the rules call for the warning; the server starts in
// both cases.
void DedicatedServerBootstrap::InstallAdmission() {
    const AdmissionRules rules{.joinToken = Process::Environment("GRAVLIN_JOIN_TOKEN").value_or(""),
                               .hostJoinToken = Process::Environment("GRAVLIN_HOST_JOIN_TOKEN").value_or(""),
                               .decodeErrorLead = "[DedicatedServerBootstrap] Failed to decode connection payload: ",
                               .raceEvent = ChosenEvent()};
    if (rules.IsOpen()) {
        Log::Warning(
            "[DedicatedServerBootstrap] This server is open to anybody: neither GRAVLIN_JOIN_TOKEN nor "
            "GRAVLIN_HOST_JOIN_TOKEN is set.");
    }
    Admission::Install(*session, rules).OnRequest.Subscribe(this, [](ClientId client, bool hasToken) {
        Log::Info("[DedicatedServerBootstrap] ConnectionApproval from ClientNetworkId={}, Token={}", client,
                  hasToken ? "provided" : "none");
    });
}

void DedicatedServerBootstrap::EnterRaceScene() {
    // Set before the load below, so the guard already applies to it; the arena is the one scene it
    // lets through.
    session->sceneGuard = AllowsOnlyRaceScene;
    Log::Info("[DedicatedServerBootstrap] Server scene guard active: locked to Systems_Prototype.");
    if (Scenes::ActiveName() == kArenaScene) {
        Log::Info("[DedicatedServerBootstrap] The server is in the race scene, where clients are synchronized.");
        // No load follows in this case, so the OnLoaded handler would not run and the submitter is
        // configured directly.
        return ConfigureResultSubmitter();
    }
    if (!Scenes::ActiveName().empty())
        Log::Warning("[DedicatedServerBootstrap] The server booted into '{}'.", Scenes::ActiveName());
    // The load is started inside the log call's argument, so removing this log line would also
    // remove the load.
    Log::Info("[DedicatedServerBootstrap] Loading {}: {}", kArenaScene,
              session->LoadScene(kArenaScene) ? "Started" : "Refused");
}

void DedicatedServerBootstrap::ConfigureResultSubmitter() const {
    // The pointer is to ResultEndpoint, so the assignment copies only the endpoint settings and
    // leaves the rest of the submitter alone. A scene without a submitter is skipped.
    if (ResultEndpoint* submitter = Scene::Find<MatchResultSubmitter>()) *submitter = *this;
}

void DedicatedServerBootstrap::HandlePlayerConnected(ClientId clientId) {
    connectedPlayers.push_back(clientId);
    Log::Info("[DedicatedServerBootstrap] Player connected: {} ({}/{})", clientId, connectedPlayers.size(), maxPlayers);
    // This only logs. The race begins when StartRace is called, and the line appears again for
    // each further player who joins while the server waits.
    if (connectedPlayers.size() > 1 && serverState == ServerState::WaitingForPlayers)
        Log::Info("[DedicatedServerBootstrap] Minimum players reached. Ready to start race.");
}

void DedicatedServerBootstrap::HandlePlayerDisconnected(ClientId clientId) {
    std::erase(connectedPlayers, clientId);
    Log::Info("[DedicatedServerBootstrap] Player disconnected: {} ({}/{})", clientId, connectedPlayers.size(),
              maxPlayers);
}

// Returns false and leaves the state unchanged when nobody is connected; one player is enough.
bool DedicatedServerBootstrap::StartRace() {
    if (connectedPlayers.empty()) {
        Log::Warning("[DedicatedServerBootstrap] Cannot start race — no players connected.");
        return false;
    }
    SetState(ServerState::RaceActive);
    Log::Info("[DedicatedServerBootstrap] RACE STARTED");
    return true;
}

// Sends the receipt only when there is both a receipt and a base address, but schedules the
// shutdown in every case. The timer starts now and does not wait for the submission, so
// shutdownDelaySeconds has to leave time for it.
void DedicatedServerBootstrap::FinishRaceAndSubmitResults(const std::string& signedReceipt) {
    SetState(ServerState::GeneratingResults);
    Log::Info("[DedicatedServerBootstrap] Race finished. Generating signed results...");
    if (!signedReceipt.empty() && !esportsBaseUrl.empty()) StartRoutine(SubmitResults(signedReceipt));
    CallAfter(shutdownDelaySeconds, [this] { ShutdownServer("Race complete"); });
}

// The receipt is taken by value because the routine is suspended while the request is under way,
// and by then the caller's string may be gone.
Routine DedicatedServerBootstrap::SubmitResults(std::string signedReceipt) {
    Log::Info("[DedicatedServerBootstrap] Submitting signed results to Tavrimo ESports...");
    const HttpRequest request = RequestFor(std::move(signedReceipt));
    // The request is a local of the routine, so it stays alive until the response is back.
    const HttpResponse response = co_await Http::Send(request);
    if (response.Succeeded()) {
        Log::Info("[DedicatedServerBootstrap] Results submitted successfully.");
    } else {
        Log::Error("[DedicatedServerBootstrap] Results submission failed: {}", response.error);
    }
}

void DedicatedServerBootstrap::ShutdownServer(const std::string& reason) {
    // Makes a second call harmless, such as the delayed one from FinishRaceAndSubmitResults after
    // an earlier shutdown. The comparison relies on ShuttingDown and ShutdownComplete being the
    // last states.
    if (serverState >= ServerState::ShuttingDown) return;
    Log::Info("[DedicatedServerBootstrap] Shutting down: {}", reason);
    SetState(ServerState::ShuttingDown);
    // The session is still null when Listen refused the port.
    if (session) session->Shutdown("The server has shut down.");
    connectedPlayers.clear();
    SetState(ServerState::ShutdownComplete);
    Log::Info("[DedicatedServerBootstrap] Server shutdown complete.");
}

void DedicatedServerBootstrap::SetState(ServerState state) {
    // Stored before the event is raised, so a listener that asks for the state gets the new one.
    serverState = state;
    OnStateChanged.Raise(state);
    SetText(serverStatusText, fmt::format("Server: {}", NameOf(state)));
    Log::Info("[DedicatedServerBootstrap] State: {}", NameOf(state));
}

// The uptime is the engine's clock rounded to whole seconds, so 59.6 is shown as 60s.
std::string DedicatedServerBootstrap::GetServerInfo() const {
    return fmt::format("Server: {}\nPort: {}\nTick: {}Hz | Snap: {}Hz\nPlayers: {}/{}\nState: {}\nUptime: {:.0f}s",
                       matchId, listenPort, tickRate, snapshotRate, connectedPlayers.size(), maxPlayers,
                       NameOf(serverState), Time::Now());
}

}  // namespace gravlin::TavrimoIntegration::Network
