#include "content/content.h"
#include "game_state/online_match.h"
#include "game_state/scene_names.h"
#include "multiplayer/session/host_election_manager.h"
#include "multiplayer/session/match_launcher_bridge.h"
#include "multiplayer/session/network_manager_singleton_guard.h"
#include "platform/net/replication/udp_transport.h"
#include "platform/scene/scenes.h"
#include "support/engine_test.h"
#include "support/hands.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

using JoiningTest = EngineTest;

TEST_F(JoiningTest, APlayerWhoIsRefusedSeesWhyAndCanGoBackToTheMenu) {
    RegisterContent();
    NetworkManagerSingletonGuard::EnsureNetworkManager();
    SceneObject& far = Scene::Create("Server");
    far.KeepAcrossScenes();
    far.Add<UdpTransport>().port = 0;
    NetSession& server = far.Add<NetSession>();
    ASSERT_TRUE(server.StartServer());

    MatchLauncherBridge::PendingMatchInfo() = {
        .matchId = "m1", .serverEndpoint = fmt::format("127.0.0.1:{}", server.GetTransport()->port)};
    Scenes::Load(kArenaScene);
    ASSERT_TRUE(RunInRealTimeUntil([] { return Hands::Sees("Disconnected: The server runs another version"); }, 20));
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
    HostElectionManager::SetLocalRoomMemberId("");
    for (const auto& [elected, isHost] : {std::pair{"p1", true}, {"m7", true}, {"P1", false}, {"", false}})
        EXPECT_EQ(HostElectionManager::IsLocalPlayerHost(TavrimoMatchInfo{.hostPlayerId = elected}), isHost) << elected;
    EXPECT_FALSE(HostElectionManager::IsCurrentLocalPlayerHost());
}

}  // namespace
}  // namespace gravlin::TavrimoIntegration::Network
