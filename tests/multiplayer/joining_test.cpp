/*
 * Covers the ways into a match: a client that the server refuses, the rule for who is the elected
 * host, the hand-over of a pending match to the game, and a headless server started from
 * command-line arguments. The pending match is static state: a test sets it, and then the race
 * scene or the bridge takes it up. The order of the steps therefore matters.
 */
#include "content/content.h"
#include "game_state/online_match.h"
#include "game_state/scene_names.h"
#include "multiplayer/server/dedicated_server_scene_bootstrap.h"
#include "multiplayer/session/host_election_manager.h"
#include "multiplayer/session/match_launcher_bridge.h"
#include "multiplayer/session/network_manager_singleton_guard.h"
#include "platform/net/replication/udp_transport.h"
#include "platform/net/sockets.h"
#include "platform/scene/scenes.h"
#include "support/engine_test.h"
#include "support/hands.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

using JoiningTest = EngineTest;

TEST_F(JoiningTest, APlayerWhoIsRefusedSeesWhyAndCanGoBackToTheMenu) {
    RegisterContent();
    // The game's session is made before the server's, since the first session counts as the game's
    // own.
    NetworkManagerSingletonGuard::EnsureNetworkManager();
    SceneObject& far = Scene::Create("Server");
    // The arena is loaded further down, and the server has to outlive that change of scene.
    far.KeepAcrossScenes();
    far.Add<UdpTransport>().port = 0;
    NetSession& server = far.Add<NetSession>();
    ASSERT_TRUE(server.StartServer());

    MatchLauncherBridge::PendingMatchInfo() = {
        .matchId = "m1", .serverEndpoint = fmt::format("127.0.0.1:{}", server.GetTransport()->port)};
    Scenes::Load(kArenaScene);
    ASSERT_TRUE(RunInRealTimeUntil([] { return Hands::Sees("Disconnected: The server runs another version"); }, 20));
    // A refusal is final: the client does not go on trying.
    EXPECT_EQ(log.Count("Client connecting to"), 1);

    RunFor(2);
    Hands(*this).Press(Key::Return);
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == kMainMenuScene; }, 20));
    EXPECT_FALSE(OnlineMatch::IsActive());
    EXPECT_FALSE(Hands::Sees("ConnectionPanel"));
}

TEST_F(JoiningTest, EitherOfThePlayersIdsMakesThemTheElectedHost) {
    HostElectionManager::SetLocalPlayerId("p1");
    HostElectionManager::SetLocalRoomMemberId("m7");
    // An empty id does not wipe the one set before, as the m7 case below shows.
    HostElectionManager::SetLocalRoomMemberId("");
    // The comparison minds case, so P1 is not p1. An empty elected id makes nobody the host,
    // although an empty id was the last one set.
    for (const auto& [elected, isHost] : {std::pair{"p1", true}, {"m7", true}, {"P1", false}, {"", false}})
        EXPECT_EQ(HostElectionManager::IsLocalPlayerHost(TavrimoMatchInfo{.hostPlayerId = elected}), isHost) << elected;
    // This asks about the pending match, and this test has set none.
    EXPECT_FALSE(HostElectionManager::IsCurrentLocalPlayerHost());
}

TEST_F(JoiningTest, TheBridgeHandsEachMatchOverOnceEvenWithoutASession) {
    auto& bridge = Scene::CreateWith<MatchLauncherBridge>("MatchLauncherBridge");
    std::vector<std::string> launched;
    bridge.OnMatchLaunched.Subscribe(&bridge, [&](const std::optional<TavrimoMatchInfo>& match) {
        launched.push_back(match ? match->matchId + " " + match->joinToken : "none");
    });
    int aborts = 0;
    bridge.OnMatchAborted.Subscribe(&bridge, [&] { ++aborts; });

    MatchLauncherBridge::PendingMatchInfo() = TavrimoMatchInfo{.matchId = "m1"};
    bridge.InitializeMatchTransport("t1", false);
    // The match is already active, so the second call launches nothing and its token t2 is not
    // used: the list still holds just the first launch.
    bridge.InitializeMatchTransport("t2", false);
    EXPECT_TRUE(bridge.IsMatchActive());
    EXPECT_EQ(launched, std::vector<std::string>{"m1 t1"});

    // Clearing is a static call, yet it ends the bridge's own match as well. That is what lets m2
    // launch on the same bridge.
    MatchLauncherBridge::ClearPendingMatch();
    EXPECT_FALSE(bridge.IsMatchActive() || bridge.CurrentMatchInfo() || MatchLauncherBridge::PendingMatchInfo());
    MatchLauncherBridge::PendingMatchInfo() = TavrimoMatchInfo{.matchId = "m2"};
    bridge.InitializeMatchTransport("t3", false);
    EXPECT_EQ(launched.back(), "m2 t3");

    bridge.AbortMatch();
    // With no match left, a second abort does not raise the event again.
    bridge.AbortMatch();
    EXPECT_EQ(aborts, 1);
    EXPECT_FALSE(bridge.IsMatchActive() || MatchLauncherBridge::PendingMatchInfo());
    EXPECT_TRUE(log.Has("[MatchLauncherBridge] Match aborted. Returning to lobby."));
}

class StandaloneTest : public EngineTest {
protected:
    StandaloneTest() : EngineTest({.mode = EngineMode::Headless}) {}
};

TEST_F(StandaloneTest, ARaceSceneGivenAMatchIdOnTheCommandLineServesItInTheRaceScene) {
    // Set before the bootstrap is created, which takes the match id from here.
    Application::Current().arguments = {"-matchId", "m42"};
    RegisterContent();
    // A free UDP port keeps the server clear of whatever else runs on the machine.
    NetworkManagerSingletonGuard::EnsureNetworkManager().GetTransport()->port =
        static_cast<uint16_t>(Sockets::FreePort(SOCK_DGRAM));
    Scene::CreateWith<DedicatedServerSceneBootstrap>("MatchStart");
    RunFrames(3);
    EXPECT_TRUE(log.Has("[DedicatedServerSceneBootstrap] CLI match: m42"));
    EXPECT_TRUE(log.Has("Dedicated Server started for match m42"));
    EXPECT_TRUE(NetSession::Current()->IsServer());
    EXPECT_EQ(Scenes::ActiveName(), kArenaScene);
    // The server starts once, even with the race scene as the active one.
    EXPECT_EQ(log.Count("started for match"), 1);
}

}  // namespace
}  // namespace gravlin::TavrimoIntegration::Network
