/*
 * Checks the network cars from their wire format up to a full match. The first three tests call
 * the encoding, the reconciling and the input checks directly, without a session. The others start
 * with `Serve` or `ServeAnotherProcess`, because clients need the port the server was given. In
 * most of them server and clients share one process and one world, so a car exists there once per
 * session and a test has to pick the right copy. The roof test instead forks the owner's game into
 * a world of its own and learns its result from the exit code.
 */
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/online/network_cars.h"
#include "match_test.h"
#include "multiplayer/cars/authoritative_network_vehicle.h"
#include "multiplayer/cars/host_anti_cheat.h"
#include "multiplayer/cars/reconciliation.h"
#include "multiplayer/session/client_connection_payload.h"
#include "multiplayer/session/multiplayer_match_controller.h"
#include "platform/core/crypto.h"
#include "platform/net/replication/net_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"
#include "platform/scene/resources.h"
#include "platform/scene/time.h"
#include "support/hands.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/driving/vehicle_recovery.h"
#include "vehicles/spawning/vehicle_spawn_point.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

TEST(WireRecords, HaveTheirExactBytes) {
    // Fields go out packed and little-endian: 0x01020304 becomes 04 03 02 01, and the whole intent
    // takes 4 + 4 × 4 + 1 = 21 bytes. Reordering or widening a field changes what the other end
    // reads.
    EXPECT_EQ(Crypto::ToHex(AsText(Encode(VehicleInputIntent{0x01020304, 1, -1, 0.5f, 2, true}))),
              "04030201"
              "0000803f"
              "000080bf"
              "0000003f"
              "00000040"
              "01");
    // The rotation is built with w first but written with w last, so the identity ends in
    // 0000803f. In total 4 + 4 + 12 + 16 + 12 + 12 + 4 + 4 + 1 = 69 bytes, with no padding after
    // the flag.
    const VehicleStateSnapshot snapshot{1, 2, {1, 0, 0}, {1, 0, 0, 0}, {0, 2, 0}, {0, 0, -1}, 0.5f, 2, true};
    EXPECT_EQ(Crypto::ToHex(AsText(Encode(snapshot))),
              "01000000"
              "02000000"
              "0000803f0000000000000000"
              "0000000000000000000000000000803f"
              "000000000000004000000000"
              "0000000000000000000080bf"
              "0000003f"
              "00000040"
              "01");
}

TEST(Reconciliation, LeavesSmallErrorsBlendsLargerOnesAndSnapsTheWorst) {
    using enum Correction::Kind;
    // The owner's car is at the origin and `moved` is where one correction leaves it. Height has
    // its own, tighter limit: (1, 0.6) is blended though it is shorter than (1.2, 0.3), which is
    // left alone. A blend takes 7% of the level error and 3.5% of the height: 0.07 of 1 and 0.021
    // of 0.6. Speed widens the limits, so 3 m at 40 m/s is ignored, and 13 m snaps at 10 m/s but
    // only blends at 40.
    const struct {
        Vec3 error;
        float speed;
        Correction::Kind kind;
        Vec3 moved;
    } cases[] = {
        {{1.2f, 0.3f, 0}, 0, None, {}},     {{1, 0.6f, 0}, 0, Blend, {0.07f, 0.021f, 0}}, {{3, 0, 0}, 40, None, {}},
        {{13, 0, 0}, 10, Snap, {13, 0, 0}}, {{13, 0, 0}, 40, Blend, {0.91f, 0, 0}},
    };
    for (const auto& [error, speed, kind, moved] : cases) {
        const Vec3 velocity = kForward * speed;
        // The snapshot is set back by half a second of travel, so that carrying it forward by the
        // 0.5 s passed below lands it exactly `error` away. At 40 m/s that is 20 m; without it the
        // travel itself would count as error.
        const VehicleStateSnapshot server{
            .Position = error - velocity * 0.5f, .Rotation = Yaw(0), .Velocity = velocity};
        const Correction correction = Reconcile({.velocity = velocity}, server, 0.5f, false);
        EXPECT_EQ(correction.kind, kind) << error.x << " at " << speed;
        EXPECT_LT(Distance(correction.motion.pose.position, moved), 1e-3f) << error.x << " at " << speed;
    }
    // Three metres off at rest is enough to blend. The heading then closes 3.5% of its 40 degrees,
    // or 1.4, but with the drift held it must not turn at all.
    const VehicleStateSnapshot turned{.Position = {3, 0, 0}, .Rotation = Yaw(40)};
    EXPECT_NEAR(AngleBetween(Reconcile({}, turned, 0, false).motion.pose.rotation, Quat{}), 1.4f, 0.1f);
    EXPECT_EQ(Reconcile({}, turned, 0, true).motion.pose.rotation, Quat{});
    // The server has set the car back on its wheels a step away while the owner's lies on its roof, the drift held.
    const CarMotion onItsRoof{{{}, AxisRotation(kForward, 180)}};
    // Only 2 m apart, so distance alone would not call for a jump. Righting has to take the
    // server's position whole and turn the car up even with the drift held, which otherwise leaves
    // the rotation alone.
    const VehicleStateSnapshot righted{.Position = {2, 0.5f, 0}, .Rotation = Yaw(0)};
    const Correction toWheels = Reconcile(onItsRoof, righted, 0, true);
    EXPECT_EQ(toWheels.kind, Right);
    EXPECT_EQ(toWheels.motion.pose.position, righted.Position);
    EXPECT_GT((toWheels.motion.pose.rotation * kUp).y, 0.99f);
    // A knock that tips the server's car for a moment, rolling and sliding, is no cause to jump.
    const VehicleStateSnapshot knocked{.Position = {0.5f, 0, 0},
                                       .Rotation = AxisRotation(kForward, 70),
                                       .Velocity = {4, 0, 0},
                                       .AngularVelocity = {0, 0, 3}};
    // Either mild answer passes, as the limits may fall on both sides of this error; `Snap` or
    // `Right` fails.
    const Correction::Kind afterTheKnock = Reconcile({{{}, Yaw(0)}, {4, 0, 0}}, knocked, 0, true).kind;
    EXPECT_TRUE(afterTheKnock == None || afterTheKnock == Blend) << static_cast<int>(afterTheKnock);
}

using AntiCheatTest = EngineTest;

TEST_F(AntiCheatTest, RefusesStaleFloodingAndUnrealIntents) {
    // Takes the intent by value, so what the sanitizing writes into it is lost. The last check
    // calls the validator itself because it needs the changed intent.
    const auto accepts = [](ClientId client, VehicleInputIntent intent) {
        return HostAntiCheat::ValidateAndSanitize(client, intent);
    };
    // A sequence number has to rise, except that a fall from a high number to a very low one is
    // taken as a fresh start: 50 passes after 2000. Falling to 150 is not low enough, and falling
    // from 500 is not far enough.
    const struct {
        uint32_t last, next;
        bool accepted;
    } cases[] = {{2000, 1999, false}, {2000, 2000, false}, {2000, 50, true}, {2000, 150, false}, {500, 50, false}};
    for (const auto& [last, next, accepted] : cases) {
        HostAntiCheat::Reset();
        ASSERT_TRUE(accepts(1, {last}));
        EXPECT_EQ(accepts(1, {next}), accepted) << last << " then " << next;
    }
    // All sixteen arrive within one frame and are in order, so only their number can get the last
    // one refused.
    for (uint32_t sequence = 1; sequence <= 16; ++sequence) EXPECT_EQ(accepts(2, {sequence}), sequence <= 15);
    // Time has to pass here, or 17 could be refused for flooding and the NaN would go untested.
    RunFrames();
    EXPECT_FALSE(accepts(2, {.SequenceNumber = 17, .Steer = NAN}));

    // Out of range is clamped, not refused: steer 1.7 becomes 1, throttle -3 becomes -1 and brake
    // -0.2 becomes 0.
    VehicleInputIntent wild{18, 0, 1.7f, -3, -0.2f};
    ASSERT_TRUE(HostAntiCheat::ValidateAndSanitize(2, wild));
    EXPECT_EQ(Vec3(wild.Steer, wild.Throttle, wild.Brake), Vec3(1, -1, 0));
}

using NetworkCarTest = MatchTest;

TEST_F(NetworkCarTest, AnOwnersCarStaysOnItsLineWhileItsInputsAreHeldUpOnTheWay) {
    // The test stands in for the server's car, whose snapshots the owner's own code reconciles with: the car circles
    // on held keys, its inputs reach the server 6 steps after they are sent and the snapshots come back in one, so the
    // owner runs 8 steps ahead. From step 200 its inputs are held up behind a lost one for a while, as a reliable link
    // holds them, and the server drives on meanwhile with the last it heard. The owner's copy is put on the line before
    // each step, so that any pull towards the server's car shows.
    constexpr float kRadius = 8, kSpeed = 12;  // m, m/s
    constexpr int kUp = 6, kHeldFrom = 200, kTicksBefore = 1000;
    // A circle that leaves the origin along +z and turns about (8, 0, 0) at 12 / 8 = 1.5 rad/s.
    // Pose, velocity and spin must agree, since reconciling carries a snapshot forward by them; a
    // mismatch would show up as a pull.
    const auto along = [&](int step) {
        const float angle = kSpeed / kRadius * static_cast<float>(step) * Time::kPhysicsStep;
        return CarMotion{{kRadius * Vec3{1 - std::cos(angle), 0, std::sin(angle)}, Yaw(glm::degrees(angle))},
                         kSpeed * Vec3{std::sin(angle), 0, std::cos(angle)},
                         {0, kSpeed / kRadius, 0}};
    };
    Serve();
    // Long holds too, of up to 2.4 s: each input held up counts, however many there are.
    for (const int held : {0, 20, 50, 80, 120}) {
        SceneObject& peer = Scene::Create("Owner");
        peer.Add<UdpTransport>().port = server->GetTransport()->port;
        NetSession& session = peer.Add<NetSession>();
        session.config.templates = NetworkCarTemplates();
        session.config.connectionPayload = ClientConnectionPayload{}.Write();
        ASSERT_TRUE(session.StartClient());
        AuthoritativeNetworkVehicle* own = nullptr;
        ASSERT_TRUE(RunUntil(
            [&] {
                // The server's copy of the same car is in this world too; `IsOwner` picks the one
                // that belongs to the client's session.
                for (AuthoritativeNetworkVehicle* each : Scene::FindAll<AuthoritativeNetworkVehicle>())
                    if (each->IsSpawned() && each->IsOwner()) own = each;
                return own != nullptr;
            },
            10));
        // Looking up by client id is expected to give the server's copy, and the next line makes
        // sure of it. Were it the owner's, the test would write snapshots to the wrong end.
        AuthoritativeNetworkVehicle& authority = *AuthoritativeNetworkVehicle::FindOwnedBy(session.LocalClientId());
        ASSERT_TRUE(authority.IsServer());
        // The test drives both copies: neither steers itself, and they stay where they are put.
        authority.SetEnabled(false);
        // Kinematic and without colliders, neither physics nor a bump between the two copies can
        // move a car. The owner's `AuthoritativeNetworkVehicle` stays enabled, as its reconciling
        // is what is tested.
        for (AuthoritativeNetworkVehicle* car : {own, &authority}) {
            car->Object().Get<VehicleController>()->SetEnabled(false);
            car->Object().Get<RigidBody>()->isKinematic = true;
            for (Collider* collider : car->Object().GetAll<Collider>()) collider->SetEnabled(false);
        }

        // The owner sends an input each step, the one of the step it appeared in included; a snapshot set now reaches
        // it in the next frame. The first it hears has the car where it was put on the grid, and puts it back there.
        int sent = 1, blends = 0, snapsBefore = 0;
        // Ends early after three pulls, to keep a failure short. The hold begins at step 206, and
        // even the longest is over by step 326, which leaves some 75 steps to see what the release
        // does.
        for (int frame = 0; frame < 400 && blends < 3; ++frame, ++sent) {
            const int reached = sent - kUp;
            const bool isHeld = reached >= kHeldFrom && reached < kHeldFrom + held;
            const CarMotion there = along(reached);
            // During a hold the position moves on while the acknowledged input stands still. With
            // 80 held, step 250 shows the car where step 244 puts it but acknowledges 199: 51
            // inputs are open, though the car is only 6 steps behind. At step 286 the
            // acknowledgement leaps to 280. The floor of 1 covers the first steps, where `reached`
            // is below 1 and a negative would wrap to a huge number.
            authority.serverSnapshot.Set(
                {.ServerTick = static_cast<uint32_t>(kTicksBefore + sent),
                 .LastProcessedInputSeq = static_cast<uint32_t>(std::max(isHeld ? kHeldFrom - 1 : reached, 1)),
                 .Position = there.pose.position,
                 .Rotation = there.pose.rotation,
                 .Velocity = there.velocity,
                 .AngularVelocity = there.angularVelocity,
                 .IsDrifting = true});
            const Pose line = along(sent + 1).pose;
            own->Object().SetPose(line);
            RunFrames();
            // The count is taken only after the first frame, so the jump back to the grid is not
            // held against the owner.
            if (frame == 0) {
                snapsBefore = own->HardSnapCount();
                continue;
            }
            const float off = Distance(own->Object().Position(), line.position);
            if (off > 1e-3f) {
                ++blends;
                ADD_FAILURE() << held << " held: pulled " << off << " m off its line at step " << sent;
            }
        }
        EXPECT_EQ(own->HardSnapCount(), snapsBefore) << held << " held";
        session.Shutdown();
        peer.Destroy();
        RunFrames(5);
    }
}

TEST_F(NetworkCarTest, ChangingPaintNeverRetunesACar) {
    Serve();
    Join({.vehicleIndex = 14});
    AuthoritativeNetworkVehicle& car = *AuthoritativeNetworkVehicle::FindOwnedBy(1);
    const float torque = car.Object().Get<VehicleController>()->maxTorque;
    // Goes to another car's index, back, and then to 999. The torque is compared exactly, so even
    // a retune that nearly cancels out would fail.
    for (const int index : {14, 3, 14, 999}) car.SetProfileAndSkinServer(index, index);
    EXPECT_EQ(car.Object().Get<VehicleController>()->maxTorque, torque);
}

TEST_F(NetworkCarTest, TheGenericCarWearsOneShellAndTurnsItsWheels) {
    Serve();
    SceneObject& object = Scene::Instantiate(*Resources::Load<ObjectTemplate>(kGenericNetworkCar));
    server->Spawn(*object.Get<NetObject>(), 1);
    // Two profiles in a row within one frame: the second shell has to replace the first, not join
    // it.
    for (const int profile : {3, 8}) object.Get<AuthoritativeNetworkVehicle>()->SetProfileAndSkinServer(profile, 0);
    RunFrames();

    const std::vector<SceneObject*>& shells = object.FindChild("VehicleMesh")->Children();
    ASSERT_EQ(shells.size(), 1u);
    const VehicleController& car = *object.Get<VehicleController>();
    ASSERT_EQ(car.allWheelsMeshes.size(), 4u);
    // The wheels must belong to the shell now worn, not to the replaced one. Mesh and collider at
    // the same index must also share the first two letters of their names, or a wheel would turn
    // with another corner's collider.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(car.allWheelsMeshes[i]->IsWithin(*shells[0]));
        EXPECT_EQ(car.allWheelsMeshes[i]->name.substr(0, 2), car.allWheelsColliders[i]->Object().name.substr(0, 2));
    }
}

TEST_F(NetworkCarTest, ALateJoinerSeesACarDressedAndNamedThatGlidesNearAndJumpsFar) {
    Serve();
    Join({.vehicleIndex = 3, .playerName = "Rudo"});
    AuthoritativeNetworkVehicle& car = *AuthoritativeNetworkVehicle::FindOwnedBy(1);
    // Both copies share this process's world: the server's stays where it is put, and the other's out of its way.
    car.Object().Get<RigidBody>()->isKinematic = true;

    SceneObject& peer = Scene::Create("Onlooker");
    peer.Add<UdpTransport>().port = server->GetTransport()->port;
    NetSession& onlooker = peer.Add<NetSession>();
    onlooker.config.templates = NetworkCarTemplates();
    ASSERT_TRUE(onlooker.StartClient());
    AuthoritativeNetworkVehicle* copy = nullptr;
    ASSERT_TRUE(Await([&] {
        // The onlooker may have a car too, and the server's copy has the same owner, so both the
        // owner's id and `IsServer` are needed to find this one.
        for (AuthoritativeNetworkVehicle* each : Scene::FindAll<AuthoritativeNetworkVehicle>())
            if (each->IsSpawned() && !each->IsServer() && each->OwnerClientId() == 1) copy = each;
        return copy != nullptr;
    }));
    for (Collider* collider : copy->Object().GetAll<Collider>()) collider->SetEnabled(false);
    EXPECT_EQ(copy->networkProfileIndex.Get(), 3);
    EXPECT_EQ(copy->DriverName(), "Rudo");
    EXPECT_LT(Distance(copy->Object().Position(), car.Object().Position()), 0.1f);

    // The copy starts each round within 0.1 m of the car, so the gap is about the step itself. As
    // soon as the snapshot is in, a copy that jumps is within 0.5 m and one that glides is not
    // yet; both must arrive in the end.
    for (const auto& [step, jumps] : {std::pair{5.0f, false}, {15.0f, true}}) {
        const Vec3 there = car.Object().Position() + Vec3{step, 0, 0};
        car.Object().SetPosition(there);
        ASSERT_TRUE(Await([&] { return Distance(copy->serverSnapshot.Get().Position, there) < 0.01f; }));
        EXPECT_EQ(Distance(copy->Object().Position(), there) < 0.5f, jumps) << step;
        ASSERT_TRUE(Await([&] { return Distance(copy->Object().Position(), there) < 0.1f; })) << step;
    }
}

TEST_F(NetworkCarTest, AnOwnersCarLaidOnItsRoofIsBackOnItsWheelsOnTheServerAndOnItsScreenAndDrivesOff) {
    constexpr int kOwnCar = 4, kLaid = 5, kUpright = 6, kDrivesOff = 7, kRightsItself = 8;
    const auto layOnItsRoof = [](SceneObject& car) {
        car.SetPose({car.Position() + Vec3{0, 1, 0}, car.Rotation() * AxisRotation(kForward, 180)});
        car.Get<RigidBody>()->SetVelocity({});
        car.Get<RigidBody>()->SetAngularVelocity({});
    };
    int toOwner[2];
    ASSERT_EQ(pipe(toOwner), 0);
    // Forked before the server starts, so the child inherits no running session. The pipe carries
    // first the port, then one byte once the server's car is laid over.
    const pid_t ownerProcess = fork();
    if (ownerProcess == 0) {
        // The owner's own game, in the arena as the server's is. Its car goes over onto its roof when the server's
        // does, and its driver holds the throttle and the drift; the exit code tells how far it saw its car come back.
        close(toOwner[1]);
        NetSession& owner = JoinFromOwnGame(toOwner[0], ClientConnectionPayload{}.Write());
        AuthoritativeNetworkVehicle* own = nullptr;
        if (!Await([&] { return (own = AuthoritativeNetworkVehicle::FindOwnedBy(owner.LocalClientId())) != nullptr; }))
            _exit(kOwnCar);
        SceneObject& car = own->Object();
        // Righting is the server's job: with a `VehicleRecovery` of its own, the owner's copy
        // could get up by itself and hide a server that never righted it.
        if (car.Get<VehicleRecovery>()) _exit(kRightsItself);
        // Set only now, because reading the port had to wait. From here the pipe is polled between
        // frames; a blocking read would stop the game, and its session with it.
        fcntl(toOwner[0], F_SETFL, O_NONBLOCK);
        char laid = 0;
        if (!RunInRealTimeUntil([&] { return read(toOwner[0], &laid, 1) == 1; }, 30)) _exit(kLaid);
        // The server's snapshots may have turned this copy over already, and another half turn
        // would put it back on its wheels.
        if (car.Up().y > 0) layOnItsRoof(car);
        Hands hands(*this);
        hands.Hold(Key::W);
        hands.Hold(Key::LeftShift);
        if (!Await([&] { return car.Up().y > 0.95f; })) _exit(kUpright);
        const Vec3 righted = car.Position();
        if (!Await([&] { return Distance(car.Position(), righted) > 5 && car.Up().y > 0.9f; })) _exit(kDrivesOff);
        // Stays in the match until the server shuts down, with the keys still held. Leaving at
        // once would take the driver from the server's car before the other process has seen it go
        // 5 m.
        RunInRealTimeUntil([&] { return !owner.IsConnectedClient(); }, 30);
        _exit(0);
    }
    close(toOwner[0]);
    ServeAnotherProcess(toOwner[1]);
    AuthoritativeNetworkVehicle* own = nullptr;
    ASSERT_TRUE(Await([&] {
        const std::vector<ClientId> clients = server->ConnectedClients();
        return !clients.empty() && (own = AuthoritativeNetworkVehicle::FindOwnedBy(clients.back())) != nullptr;
    }));
    // Settled on the grid.
    RunInRealTimeUntil([] { return false; }, 2);

    SceneObject& car = own->Object();
    layOnItsRoof(car);
    ASSERT_EQ(write(toOwner[1], "!", 1), 1);
    EXPECT_TRUE(Await([&] { return car.Up().y > 0.95f; })) << "lies with its up at " << car.Up().y;
    const auto* recovery = car.Get<VehicleRecovery>();
    // Exactly one: a second would mean the car was picked up again after it already stood. A
    // missing component counts as 0 and fails here without a crash.
    EXPECT_EQ(recovery ? recovery->Recoveries() : 0, 1);
    const Vec3 righted = car.Position();
    EXPECT_TRUE(Await([&] { return Distance(car.Position(), righted) > 5; }))
        << "went " << Distance(car.Position(), righted) << " m";
    EXPECT_GT(car.Up().y, 0.9f);

    // Must come before the wait, since the child only exits once it is disconnected or its 30 s
    // run out.
    server->Shutdown();
    close(toOwner[1]);
    int status = -1;
    waitpid(ownerProcess, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "on the owner's screen: 2 or 3 not connected, 4 no car, 5 never laid, 6 never back on its wheels, 7 never "
           "drove off, 8 righted there and not by the server";
}

TEST_F(NetworkCarTest, TheGridTakesTheSpawnPointsByNameAndFallsBackToAFixedRow) {
    Serve();
    for (VehicleSpawnPoint* point : Scene::FindAll<VehicleSpawnPoint>(Inactive::Include)) point->Object().Destroy();
    RunFrames();
    MultiplayerMatchController::Instance()->spawnPoints.clear();
    std::vector<Ref<SceneObject>> points;
    // Made out of order on purpose. Names are compared as text, so Grid_10 comes before Grid_2.
    for (const auto& [name, x] : {std::pair{"Grid_2", 20.0f}, {"Grid_1", 10.0f}, {"Grid_10", 30.0f}}) {
        SceneObject& point = Scene::Create(name);
        point.SetPosition({x, 0, 0});
        point.Add<VehicleSpawnPoint>();
        points.emplace_back(point);
    }

    // Each call adds a player who stays, so the calls walk along the grid. Height is dropped, as
    // the car need not rest at the height of its point.
    const auto gridPlace = [&] {
        Join();
        const Vec3 place =
            AuthoritativeNetworkVehicle::FindOwnedBy(server->ConnectedClients().back())->Object().Position();
        return Vec3{place.x, 0, place.z};
    };
    // Three points for four players: the fourth starts over at the first point.
    for (const float x : {10.0f, 30.0f, 20.0f, 10.0f}) EXPECT_LT(Distance(gridPlace(), {x, 0, 0}), 1) << x;
    for (const Ref<SceneObject>& point : points) point->Destroy();
    RunFrames();
    // With no points left, the fifth player, index 4, gets the fixed row at x = 25 + 4.5 × 4 = 43.
    // The row counts on from the players already there and does not begin again at 25.
    EXPECT_LT(Distance(gridPlace(), {25 + 4.5f * 4, 0, -33.75f}), 1);
}

}  // namespace
}  // namespace gravlin::TavrimoIntegration::Network
