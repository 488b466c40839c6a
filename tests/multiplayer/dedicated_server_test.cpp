/*
 * Starts the dedicated server from a command line, as a hosting environment would, and checks its
 * state, its log and the process exit code. Each start goes through Run, which restarts the
 * headless engine, hands over the arguments and lets a few frames pass, after which the tests find
 * the bootstrap in the scene. They cover argument parsing, the path from waiting for players to
 * shutdown, the warnings about the signing key and a port that cannot be opened.
 */
#include <gmock/gmock.h>

#include "content/content.h"
#include "gameplay/cinematics/camera_director.h"
#include "multiplayer/referee/network_race_director.h"
#include "multiplayer/server/dedicated_server_bootstrap.h"
#include "multiplayer/server/server_entry_point.h"
#include "platform/net/replication/udp_transport.h"
#include "platform/net/sockets.h"
#include "platform/os/paths.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

using testing::MatchesRegex;

class DedicatedServerTest : public EngineTest {
protected:
    DedicatedServerTest() : EngineTest({.mode = EngineMode::Headless}) {}

    // Execute takes its arguments from Application, so they must be set before it and after the
    // restart. The log keeps its lines from one call to the next, and tests that call this
    // repeatedly count on that.
    void Run(std::vector<std::string> arguments) {
        Restart();
        Application::Current().arguments = std::move(arguments);
        RegisterContent();
        ServerEntryPoint::Execute();
        RunFrames(3);
    }
};

TEST_F(DedicatedServerTest, ReadsItsCommandLine) {
    // Names and values are trimmed, names are case-sensitive, and the last of two equal options
    // wins. In the final case -matchId swallows "-port" as its value, so 9000 belongs to no option
    // and the port stays 7777.
    const std::pair<std::vector<std::string>, int> ports[] = {{{"-headless", "-port", "9000"}, 9000},
                                                              {{" -port ", " 9000 "}, 9000},
                                                              {{"-port"}, 7777},
                                                              {{"-port", "abc"}, 7777},
                                                              {{"-Port", "9000"}, 7777},
                                                              {{"-port", "1", "-port", "2"}, 2},
                                                              {{"-matchId", "-port", "9000"}, 7777}};
    for (const auto& [arguments, port] : ports)
        EXPECT_EQ(ServerCommandLine::Parse(arguments).Port, port) << arguments[0];

    // A server without an id of its own gets a new one each time.
    const std::string id = ServerCommandLine::Parse({}).ServerId;
    EXPECT_THAT(id, MatchesRegex("[0-9a-f]{12}"));
    EXPECT_NE(ServerCommandLine::Parse({}).ServerId, id);
    EXPECT_EQ(ServerCommandLine::Parse({"-serverId", "eu-1"}).ServerId, "eu-1");

    // Asking for help wins over the port given with it: the usage is printed, no server is created
    // and the exit counts as a success.
    Run({"-port", "9000", "-h"});
    EXPECT_TRUE(log.Has("-snapshotRate <int> Snapshot broadcast Hz (default: 20)"));
    EXPECT_FALSE(Scene::Find<DedicatedServerBootstrap>());
    EXPECT_EQ(Application::Current().exitCode, 0);
}

TEST_F(DedicatedServerTest, ServesItsEventAndHandsItsCredentialToTheSubmitter) {
    Run({"-port", std::to_string(Sockets::FreePort(SOCK_DGRAM)), "-matchId", "m42", "-token", "hush", "-event",
         "tavrimo_esports_live"});
    EXPECT_EQ(Scene::Find<DedicatedServerBootstrap>()->CurrentState(),
              DedicatedServerBootstrap::ServerState::WaitingForPlayers);
    EXPECT_EQ(NetworkRaceDirector::Instance()->ActiveGameMode(), MatchGameMode::CircuitTrack);
    EXPECT_EQ(Scene::Find<MatchResultSubmitter>()->matchId, "m42");
    EXPECT_EQ(Scene::Find<MatchResultSubmitter>()->serverToken, "hush");
    // The token arrives on the command line, so logging the arguments as they came would break
    // this.
    EXPECT_FALSE(log.Has("hush"));
    EXPECT_TRUE(log.Lines(Log::Level::Error).empty());
    // Nobody watches a server: it has no cinematic director and records no clips.
    EXPECT_FALSE(CameraDirector::Instance());
    EXPECT_FALSE(std::filesystem::exists(Paths::Videos()));
}

TEST_F(DedicatedServerTest, AHostingEnvironmentRunsTheCourseAndTheProcessOutlivesTheShutdown) {
    using State = DedicatedServerBootstrap::ServerState;
    const int port = Sockets::FreePort(SOCK_DGRAM);
    Run({"-port", std::to_string(port), "-matchId", "m42", "-players", "8"});
    DedicatedServerBootstrap& server = *Scene::Find<DedicatedServerBootstrap>();
    EXPECT_FALSE(server.StartRace());
    EXPECT_TRUE(log.Has("Cannot start race — no players connected."));
    EXPECT_EQ(server.CurrentState(), State::WaitingForPlayers);
    // The bar is escaped because it would otherwise split the pattern into two alternatives. The
    // text goes through fmt first, so a counted repeat such as {2} would need its braces doubled.
    EXPECT_THAT(server.GetServerInfo(),
                MatchesRegex(fmt::format("Server: m42\nPort: {}\nTick: 60Hz \\| Snap: 20Hz\nPlayers: 0/8\n"
                                         "State: WaitingForPlayers\nUptime: [0-9]+s",
                                         port)));

    server.FinishRaceAndSubmitResults("");
    EXPECT_EQ(server.CurrentState(), State::GeneratingResults);
    // Results are held for about five seconds before the server shuts itself down: at 4.8 seconds
    // it is still in GeneratingResults, at 5.2 it is done.
    RunFor(4.8);
    EXPECT_EQ(server.CurrentState(), State::GeneratingResults);
    RunFor(0.4);
    EXPECT_EQ(server.CurrentState(), State::ShutdownComplete);
    EXPECT_FALSE(server.IsRunning());
    // A second shutdown must do nothing, not even log. The process is left running, so ending it
    // is up to whoever started it.
    server.ShutdownServer("again");
    EXPECT_EQ(log.Count("[DedicatedServerBootstrap] Shutting down:"), 1);
    EXPECT_FALSE(Application::Current().quitRequested);
}

TEST_F(DedicatedServerTest, SaysAtStartWhenItSignsWithAKeyThatProvesLittle) {
    constexpr std::string_view kShipped = "results are signed with the key that every copy of the game ships with";
    constexpr std::string_view kOwn = "results are signed with this installation's own";
    const struct {
        const char* secret;
        const char* settings;  ///< the installation's own, over the shipped ones
        std::string_view warning;
    } cases[] = {{"", "{}", kShipped},
                 {"given", "{}", ""},
                 {"", R"({"resultSigningKey": "ours"})", ""},
                 {"", R"({"resultSigningKey": ""})", kOwn}};
    for (const auto& [secret, settings, warning] : cases) {
        // The environment outlasts a restart of the engine, so without this the secret of the
        // second case would still be set in the third.
        unsetenv("RACE_RESULT_HMAC_SECRET");
        if (*secret) setenv("RACE_RESULT_HMAC_SECRET", secret, 1);
        ASSERT_TRUE(Files::Write(Paths::Config() / "settings.json", settings));
        // Earlier cases have left their warnings in the log, so only the increase counts. Both
        // texts are counted for each case, which also catches a warning of the wrong kind.
        const int shipped = log.Count(kShipped), own = log.Count(kOwn);
        Run({"-port", std::to_string(Sockets::FreePort(SOCK_DGRAM))});
        EXPECT_EQ(log.Count(kShipped) - shipped, warning == kShipped ? 1 : 0) << secret << " " << settings;
        EXPECT_EQ(log.Count(kOwn) - own, warning == kOwn ? 1 : 0) << secret << " " << settings;
    }
    unsetenv("RACE_RESULT_HMAC_SECRET");
}

TEST_F(DedicatedServerTest, APortThatCannotBeHadEndsTheProcessWithAFailure) {
    UdpTransport squatter;
    squatter.port = 0;
    ASSERT_TRUE(squatter.Listen());
    for (const int port : {static_cast<int>(squatter.port), 70000, 0}) {
        Run({"-port", std::to_string(port)});
        EXPECT_EQ(Application::Current().exitCode, 1) << port;
    }
    EXPECT_FALSE(log.Has("waiting for players"));
}

}  // namespace
}  // namespace gravlin::TavrimoIntegration::Network
