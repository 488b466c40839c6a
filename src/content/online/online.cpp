/*
 * Connects online play to the rest of the game in two stages. RegisterOnlinePlay provides the
 * session and generic car as named templates, and AddOnlineRace fills a race scene with the
 * objects that a match needs. BuildSession is the recipe behind the session template, so its
 * components exist only once that template is built.
 */
#include "content/online/online.h"

#include "content/arena/arena_plan.h"
#include "content/online/circuit.h"
#include "content/online/connection_panel.h"
#include "content/online/network_cars.h"
#include "game_state/online_match.h"
#include "game_state/quilmar_event_flyer.h"
#include "multiplayer/cars/authoritative_network_vehicle.h"
#include "multiplayer/disconnects/player_reconnect_handler.h"
#include "multiplayer/migration/host_migration_coordinator.h"
#include "multiplayer/results/match_result_submitter.h"
#include "multiplayer/server/dedicated_server_scene_bootstrap.h"
#include "multiplayer/session/match_launcher_bridge.h"
#include "multiplayer/session/multiplayer_match_controller.h"
#include "multiplayer/session/network_manager_singleton_guard.h"
#include "multiplayer/session/session_online_match.h"
#include "platform/application.h"
#include "platform/net/replication/udp_transport.h"
#include "platform/scene/resources.h"

namespace gravlin {
namespace {

using namespace TavrimoIntegration;
using namespace TavrimoIntegration::Network;

void BuildSession(SceneObject& object) {
    object.Add<UdpTransport>();
    // The session gets the full list of car templates here, the generic and replica cars as well
    // as one for each profile.
    object.Add<NetSession>().config = {.requiresApproval = true, .templates = NetworkCarTemplates()};
    MultiplayerMatchController& controller = object.Add<MultiplayerMatchController>();
    object.Add<PlayerReconnectHandler>();
    // The panel needs the controller for its callbacks, so it follows it; a headless process gets
    // none.
    if (!Application::IsHeadless()) AddConnectionPanel(controller);
}

/// A player host posts with the match's join token; a dedicated server fills in its own credential.
void AddResultSubmitter() {
    const auto& match = MatchLauncherBridge::PendingMatchInfo();
    // Without match details only a headless process gets a submitter, and the later return leaves
    // its id and token unset. With them, any process gets one, filled from the match.
    if (!match && !Application::IsHeadless()) return;
    auto& submitter = Scene::CreateWith<MatchResultSubmitter>("MatchResultSubmitter");
    if (!match) return;
    submitter.matchId = match->matchId;
    submitter.serverToken = match->joinToken;
}

}  // namespace

void RegisterOnlinePlay() {
    const char* session = NetworkManagerSingletonGuard::kSessionTemplate;
    // Provided under the same name that the template carries, so the two must not drift apart.
    Resources::Provide(session, ObjectTemplate{session, BuildSession});
    Resources::Provide(kGenericNetworkCar, GenericNetworkCar());
    InstallOnlineMatch();
}

void AddOnlineRace() {
    Scene::CreateWith<DedicatedServerSceneBootstrap>("MatchStart");
    // The bootstrap above is added even when no match is active; everything below is for a match
    // only.
    if (!OnlineMatch::IsActive()) return;
    Scene::CreateWith<MatchLauncherBridge>("MatchLauncherBridge");
    Scene::CreateWith<HostMigrationCoordinator>("HostMigrationCoordinator");
    AddResultSubmitter();
    // Only the circuit event gets gates and a race referee from here.
    if (ActiveEvent::Id() == arena::kCircuitEvent) AddOnlineCircuit();
}

}  // namespace gravlin
