/*
 * Follows drivers whose link drops: first on a single car, then through the server's record of who
 * may return, and last with a whole game behind a relay that can cut the line. A dropped car
 * brakes, turns ghost, and is destroyed when its grace period runs out, unless the driver comes
 * back first and it is restored. The single-car tests start and end this with the Force calls; the
 * others break the link itself, so they wait for each side to notice before they check anything.
 */
#include "match_test.h"
#include "multiplayer/cars/authoritative_network_vehicle.h"
#include "multiplayer/disconnects/player_reconnect_handler.h"
#include "multiplayer/disconnects/race_grace_period_manager.h"
#include "multiplayer/session/match_launcher_bridge.h"
#include "platform/net/replication/net_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/resources.h"
#include "platform/scene/time.h"
#include "support/hands.h"
#include "support/udp_relay.h"
#include "vehicles/driving/vehicle_controller.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

using Grace = RaceGracePeriodManager::GraceState;

TEST(GracePeriod, ShowsTheSlowDownInWholePercentsWithHalvesToEven) {
    // 12.5 goes down to 12 and 13.5 up to 14, since a half goes to the even neighbour; rounding
    // halves up would give 13 for the first.
    for (const auto& [progress, percent] : {std::pair{0.125f, 12}, {0.135f, 14}, {0.5f, 50}, {0.004f, 0}, {1.0f, 100}})
        EXPECT_EQ(SlowDownPercent(progress), percent) << progress;
}

class GracePeriodTest : public MatchTest {
protected:
    /// A car on the arena's grid, at rest, that belongs to no session.
    RaceGracePeriodManager& ParkedCar() {
        Scenes::Load(kArenaScene);
        RunFrames();
        SceneObject& car = Scene::Instantiate(*Resources::Load<ObjectTemplate>(kGenericNetworkCar),
                                              {{25, 1, -33.75f}, Yaw(-90)});
        // Gives the car time to settle after it is placed, because the early-stop test measures a
        // car that is not moving.
        RunFor(2);
        return *car.Get<RaceGracePeriodManager>();
    }

    /// Game time from the drop to the stop.
    double TimeToGhost(RaceGracePeriodManager& grace) {
        const double dropped = Time::Now();
        // A negative value stands for "not yet", and the wait below ends when the event replaces
        // it with a time.
        double ghosted = -1;
        grace.OnSlowToStopComplete.Subscribe(this, [&] { ghosted = Time::Now(); });
        grace.ForceDisconnectGrace();
        EXPECT_TRUE(RunUntil([&] { return ghosted >= 0; }, 5));
        return ghosted - dropped;
    }
};

TEST_F(GracePeriodTest, ADroppedCarBrakesToAStopTurnsGhostAndIsGivenUpTenSecondsAfterTheDrop) {
    RaceGracePeriodManager& grace = ParkedCar();
    auto& driving = *grace.Object().Get<VehicleController>();
    auto& body = *grace.Object().Get<RigidBody>();
    body.SetVelocity(grace.Object().Forward() * 20.0f);
    RunFrames();

    double ghosted = -1;
    grace.OnSlowToStopComplete.Subscribe(this, [&] { ghosted = Time::Now(); });
    grace.ForceDisconnectGrace();
    const double dropped = Time::Now();
    RunFor(1.5);
    EXPECT_NEAR(driving.InputBrake(), 0.4f, 0.02f);
    EXPECT_EQ(grace.CurrentState(), Grace::SlowingDown);
    ASSERT_TRUE(RunUntil([&] { return grace.IsGhosted(); }, 2));
    // The slow-down lasts at most 3 seconds, and a car may turn ghost from half of that on, once
    // it has stopped. Starting at 20, this one must need more than the half, with half a physics
    // step allowed at the far end.
    EXPECT_GT(ghosted - dropped, 1.5);
    EXPECT_LE(ghosted - dropped, 3.0 + Time::kPhysicsStep / 2);
    EXPECT_TRUE(body.isKinematic);
    for (const Collider* collider : grace.Object().GetAll<Collider>()) EXPECT_FALSE(collider->IsEnabled());

    // A second drop during the grace period is ignored: nothing new is logged, and the ten seconds
    // still count from the first one.
    grace.ForceDisconnectGrace();
    EXPECT_EQ(log.Count("Grace period started"), 1);
    // The components go with the car when it is destroyed, so the end is watched through a Ref,
    // which then turns false.
    const Ref<SceneObject> car = grace.Object();
    RunUntil([&] { return Time::Now() - dropped > 9.9; }, 10);
    EXPECT_TRUE(car);
    RunFor(0.2);
    EXPECT_FALSE(car);
    EXPECT_TRUE(log.Has("Grace period expired. Player marked DNF."));
}

TEST_F(GracePeriodTest, ACarThatStopsEarlyWaitsForHalfTheSlowDownBeforeTurningGhost) {
    RaceGracePeriodManager& grace = ParkedCar();
    EXPECT_NEAR(TimeToGhost(grace), 1.5, Time::kPhysicsStep * 1.5);
}

TEST_F(GracePeriodTest, ADriverBackWithinTheGracePeriodGetsASolidDrivableCar) {
    RaceGracePeriodManager& grace = ParkedCar();
    TimeToGhost(grace);
    // The ghost comes at about 1.5 seconds, so the driver returns at about 7.5, inside the ten.
    // The six seconds after the return reach 13.5, where a countdown that had not been called off
    // would have destroyed the car.
    RunFor(6);
    grace.ForceReconnectRestore();
    EXPECT_EQ(grace.CurrentState(), Grace::Restored);
    EXPECT_FALSE(grace.Object().Get<RigidBody>()->isKinematic);
    EXPECT_TRUE(grace.Object().Get<VehicleController>()->isActive);
    for (const Collider* collider : grace.Object().GetAll<Collider>()) EXPECT_TRUE(collider->IsEnabled());
    EXPECT_TRUE(log.Has("Reconnected! Resuming race."));
    RunFor(6);
    EXPECT_FALSE(grace.Object().IsDestroyed());
}

using ReconnectTest = MatchTest;

/// A bare client that drops its link without a word, as a driver in a tunnel does.
void LoseLink(NetSession& client) {
    // Closing the connections comes first, so that Shutdown has nobody left to say goodbye to and
    // the server sees a lost link, not a departure.
    client.GetTransport()->CloseAll();
    client.Shutdown();
}

TEST_F(ReconnectTest, ADriverWhoComesBackInTimeRacesOnAndOneWhoDoesNotIsGivenUp) {
    Serve({.joinToken = "party"});
    NetSession& back = Join({.joinToken = "party"});
    NetSession& gone = Join({.joinToken = "party"});
    ASSERT_TRUE(back.IsConnectedClient() && gone.IsConnectedClient());
    // The referee and the car each keep a grace period of their own. Both are shortened, before
    // the drop, because the test waits for the car to vanish and for the referee to mark the
    // player DNF.
    Referee().disconnectGracePeriodSeconds = 3;
    ASSERT_TRUE(Referee().StartGridCountdown());
    auto* goneGrace = AuthoritativeNetworkVehicle::FindOwnedBy(2)->Object().Get<RaceGracePeriodManager>();
    goneGrace->gracePeriodSeconds = 3;
    const Ref<SceneObject> goneCar = goneGrace->Object();

    LoseLink(back);
    LoseLink(gone);
    ASSERT_TRUE(Await([&] { return server->ConnectedClients().size() == 0; }));
    auto* backGrace = AuthoritativeNetworkVehicle::FindOwnedBy(1)->Object().Get<RaceGracePeriodManager>();
    EXPECT_TRUE(backGrace->IsDisconnected());
    EXPECT_TRUE(Referee().PlayerStates().at(1).isDisconnected);
    EXPECT_EQ(server->Object().Get<PlayerReconnectHandler>()->PendingReconnects().size(), 2u);

    ASSERT_TRUE(back.Reconnect());
    ASSERT_TRUE(Await([&] { return back.IsConnectedClient(); }));
    EXPECT_EQ(back.LocalClientId(), 1u);
    EXPECT_TRUE(log.Has("[PlayerReconnect] Player 1 fully restored."));
    // Client 1 got its old id back, and its car was restored rather than replaced: this is the
    // component that was found while the driver was away.
    EXPECT_EQ(backGrace->CurrentState(), Grace::Restored);
    EXPECT_FALSE(Referee().PlayerStates().at(1).isDisconnected);

    ASSERT_TRUE(Await([&] { return !goneCar; }));
    ASSERT_TRUE(Await([&] { return Referee().PlayerStates().at(2).isDNF; }));
    EXPECT_FALSE(Referee().PlayerStates().at(1).isDNF);
    EXPECT_EQ(server->Object().Get<PlayerReconnectHandler>()->PendingReconnects().size(), 1u);
}

TEST_F(ReconnectTest, AReturnWithoutTheTokenOrAfterTheWindowIsRefused) {
    Serve();
    auto& handler = *server->Object().Get<PlayerReconnectHandler>();
    handler.reconnectWindowSeconds = 1;
    NetSession& tokenless = Join();
    LoseLink(tokenless);
    ASSERT_TRUE(Await([&] { return !server->IsConnected(1); }));
    ASSERT_TRUE(tokenless.Reconnect());
    ASSERT_TRUE(Await([&] { return tokenless.IsConnectedClient(); }));
    // This server is open, so the connection itself succeeds both times. What fails is the claim
    // to be the earlier driver, and that shows in the log.
    EXPECT_TRUE(log.Has("[PlayerReconnect] No token available. Cannot validate."));

    LoseLink(tokenless);
    ASSERT_TRUE(Await([&] { return !server->IsConnected(1); }));
    RunFor(1.5);
    ASSERT_TRUE(tokenless.Reconnect());
    ASSERT_TRUE(Await([&] { return tokenless.IsConnectedClient(); }));
    EXPECT_TRUE(log.Has("[PlayerReconnect] Candidate 1 missed reconnect window."));
}

using RejoinTest = EngineTest;

TEST_F(RejoinTest, AGameThatLosesItsLinkKnocksAgainAndIsWelcomedAsItself) {
    RegisterContent();
    NetSession& game = NetworkManagerSingletonGuard::EnsureNetworkManager();
    game.Object().Get<UdpTransport>()->limits.silenceSeconds = 1;
    SceneObject& far = Scene::Create("Server");
    // Loading the arena below would otherwise take the server away with the old scene, as both
    // ends live in this one process.
    far.KeepAcrossScenes();
    far.Add<UdpTransport>().port = 0;
    NetSession& server = far.Add<NetSession>();
    server.config.requiresSameTemplates = false;
    server.config.managesScenes = false;
    far.Get<UdpTransport>()->limits.silenceSeconds = 1;
    ASSERT_TRUE(server.StartServer());
    UdpRelay relay(server.GetTransport()->port, {});

    // Nothing here connects by hand. Loading the arena does it from this pending match, so it has
    // to be filled in first, and it names the relay's port so that the traffic can be cut.
    MatchLauncherBridge::PendingMatchInfo() = {.matchId = "m1",
                                               .serverEndpoint = fmt::format("127.0.0.1:{}", relay.Port())};
    Scenes::Load(kArenaScene);
    ASSERT_TRUE(RunInRealTimeUntil([&] { return game.IsConnectedClient(); }, 20));
    const ClientId id = game.LocalClientId();

    relay.SetWeather({.isCut = true});
    ASSERT_TRUE(RunInRealTimeUntil([&] { return Hands::Sees("Connection lost — reconnecting..."); }, 10));
    // The condition is never met, so this simply lets three seconds pass. That is well over the
    // one second of silence set on both ends, so the server has time to notice the loss too.
    RunInRealTimeUntil([] { return false; }, 3);
    relay.SetWeather({});
    ASSERT_TRUE(RunInRealTimeUntil([&] { return game.IsConnectedClient(); }, 10));
    EXPECT_EQ(game.LocalClientId(), id);
    // The returning game must take over its old entry, not stand beside it as a second client.
    EXPECT_EQ(server.ConnectedClients(), std::vector{id});
    RunFrames(2);
    EXPECT_FALSE(Hands::Sees("ConnectionPanel"));

    // This time the line stays cut, so the game has to stop trying, tell the player and close its
    // session.
    relay.SetWeather({.isCut = true});
    EXPECT_TRUE(RunInRealTimeUntil([] { return Hands::Sees("The connection to the server was lost."); }, 20));
    EXPECT_FALSE(game.IsListening());
}

}  // namespace
}  // namespace gravlin::TavrimoIntegration::Network
