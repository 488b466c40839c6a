/*
 * Decides, when its scene starts, how this process takes part in a match. A match held by
 * MatchLauncherBridge comes first; otherwise a match id starts a standalone server, and with
 * neither the process only logs that it waits. The standalone path prepares the session before it
 * asks for the arena scene.
 */
#include "multiplayer/server/dedicated_server_scene_bootstrap.h"

#include "game_state/scene_names.h"
#include "multiplayer/server/server_command_line.h"
#include "multiplayer/session/match_launcher_bridge.h"
#include "multiplayer/session/network_manager_singleton_guard.h"
#include "platform/application.h"
#include "platform/core/log.h"
#include "platform/scene/scenes.h"

namespace gravlin::TavrimoIntegration {
namespace {

using namespace Network;

// Without a bridge it tries a client connection through the guard, and without a guard either it
// ends after the warning.
void StartLaunchedMatch(TavrimoMatchInfo match) {
    Log::Info("[DedicatedServerSceneBootstrap] Starting match: {}", match.matchId);
    if (auto* bridge = MatchLauncherBridge::Instance()) return bridge->InitializeMatchTransport(match.joinToken, false);
    Log::Warning("[DedicatedServerSceneBootstrap] Bridge not found, attempting client mode.");
    if (NetworkManagerSingletonGuard::Instance()) NetworkManagerSingletonGuard::ConnectAsClient(match);
}

}  // namespace

void DedicatedServerSceneBootstrap::OnStart() {
    // An id already set on the component wins over the command line.
    if (matchId.empty()) {
        matchId = ServerCommandLine::Parse(Application::Current().arguments).MatchId;
        if (!matchId.empty()) Log::Info("[DedicatedServerSceneBootstrap] CLI match: {}", matchId);
    }
    if (const auto& pending = MatchLauncherBridge::PendingMatchInfo()) return StartLaunchedMatch(*pending);
    if (matchId.empty())
        return Log::Info("[DedicatedServerSceneBootstrap] No match info. Server waiting for connection.");
    StartStandalone();
}

void DedicatedServerSceneBootstrap::StartStandalone() const {
    Log::Info("[DedicatedServerSceneBootstrap] Starting standalone server for match: {}", matchId);
    NetSession* session = NetworkManagerSingletonGuard::Instance();
    const TavrimoMatchInfo match{.matchId = matchId,
                                 .serverTickRate = ServerCommandLine::DEFAULT_TICK_RATE,
                                 .snapshotRate = ServerCommandLine::DEFAULT_SNAPSHOT_RATE};
    if (session) NetworkManagerSingletonGuard::InitializeForMatch(match, true);
    // Loading the scene that is already active would start it over, so the work ends here.
    if (Scenes::ActiveName() == kArenaScene) return;
    // A session that manages scenes does the load itself; the local load serves when there is no
    // session or it leaves scenes alone.
    if (session && session->config.managesScenes) {
        Log::Info("[DedicatedServerSceneBootstrap] Scene load status: {}",
                  session->LoadScene(kArenaScene) ? "Started" : "Refused");
    } else {
        Scenes::Load(kArenaScene);
    }
}

}  // namespace gravlin::TavrimoIntegration
