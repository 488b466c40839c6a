/*
 * Plays a player-hosted match within one process: the host, the game and any further clients are
 * separate sessions joined over UDP. A test then shuts the host down and checks why the
 * coordinator ends the match. Race has to come before DropHost, because it connects the sessions
 * and subscribes the handler that fills the reason DropHost waits for.
 */
#include "multiplayer/migration/host_migration_coordinator.h"
#include "multiplayer/session/match_launcher_bridge.h"
#include "platform/net/replication/net_session.h"
#include "platform/net/replication/udp_transport.h"
#include "support/engine_test.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

/// This player's game as one client of a player host, beside other clients of that host.
class HostMigrationTest : public EngineTest {
protected:
    HostMigrationTest() {
        game = &Session("Game");  // the first session is the game's own
        host = &Session("Host");
        // Port 0 lets the system pick a free one. Connect copies the port from this transport, so
        // the server has to be started first.
        host->GetTransport()->port = 0;
        EXPECT_TRUE(host->StartServer());
    }

    NetSession& Session(const std::string& name) {
        SceneObject& object = Scene::Create(name);
        object.KeepAcrossScenes();
        object.Add<UdpTransport>();
        return object.Add<NetSession>();
    }

    void Connect(NetSession& client) {
        client.GetTransport()->port = host->GetTransport()->port;
        // A failed ASSERT leaves only this helper; the test that called it runs on.
        ASSERT_TRUE(client.StartClient());
        ASSERT_TRUE(RunInRealTimeUntil([&] { return client.IsConnectedClient(); }, 10));
    }

    /// The game and `others` more clients in the host's match, and the game's coordinator told of them all.
    HostMigrationCoordinator& Race(int others) {
        MatchLauncherBridge::PendingMatchInfo() = TavrimoMatchInfo{.matchId = "m1", .hostPlayerId = "p0"};
        Connect(*game);
        for (int other = 0; other < others; ++other)
            Connect(*otherClients.emplace_back(&Session(fmt::format("Other{}", other))));
        // The count includes the game itself but not the host, which runs as a server only:
        // Race(2) waits for 3, Race(0) for 1.
        EXPECT_TRUE(RunInRealTimeUntil([&] { return game->ConnectedClients().size() == 1u + others; }, 10));
        auto& coordinator = Scene::CreateWith<HostMigrationCoordinator>("HostMigrationCoordinator");
        coordinator.OnHostDropDnf.Subscribe(&coordinator, [this](const std::string& why) { reason = why; });
        RunFrames(1);
        return coordinator;
    }

    void DropHost() {
        host->Shutdown();
        // Nothing empties the reason again, so this wait means something only for the first drop
        // in a test.
        EXPECT_TRUE(RunInRealTimeUntil([&] { return !reason.empty(); }, 10));
    }

    NetSession* game = nullptr;
    NetSession* host = nullptr;
    std::vector<NetSession*> otherClients;
    std::string reason;
};

TEST_F(HostMigrationTest, AnotherClientLeavingChangesNothingAndAHostDropBeforeTheRaceEndsTheMatch) {
    HostMigrationCoordinator& coordinator = Race(2);
    EXPECT_EQ(coordinator.ConnectedClients().size(), 3u);
    otherClients[1]->Shutdown();
    ASSERT_TRUE(RunInRealTimeUntil([&] { return coordinator.ConnectedClients().size() == 2; }, 10));
    EXPECT_FALSE(log.Has("Host disconnected!"));

    coordinator.NotifyRaceStarted();
    // Three seconds after the start still counts as before the race: the log line below says
    // False, where the next test gets True after 20 seconds.
    RunFor(3);
    DropHost();
    EXPECT_TRUE(log.Has("[HostMigration] Remaining players: 2 | RaceRunning: False"));
    EXPECT_EQ(reason, "Host disconnected before race started.");
}

TEST_F(HostMigrationTest, AHostDropWithNobodyElseLeftEndsTheMatchHoweverLongTheRaceHasRun) {
    HostMigrationCoordinator& coordinator = Race(0);
    coordinator.NotifyRaceStarted();
    RunFor(20);
    DropHost();
    EXPECT_TRUE(log.Has("[HostMigration] Remaining players: 1 | RaceRunning: True"));
    EXPECT_EQ(reason, "Host disconnected — not enough players to continue.");
}

}  // namespace
}  // namespace gravlin::TavrimoIntegration::Network
