/*
 * These tests check how the server's copy of a car follows the state that the car's owner reports.
 * They go from the bytes of one state, through the change of velocity that closes a gap, to whole
 * cars that glide over a short distance and jump over a long one. The owner runs first as a second
 * session in the same process and then as a forked process that shares nothing with the server but
 * a pipe and the network.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "content/online/network_cars.h"
#include "match_test.h"
#include "multiplayer/cars/network_vehicle_replica.h"
#include "platform/core/crypto.h"
#include "platform/net/replication/net_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

// Numbers are little-endian and nothing is padded, 73 bytes in all. The quaternion's first
// constructor argument goes out last, so the 1 stands at the end of its 16 bytes.
TEST(ReplicaState, HasItsExactBytes) {
    const NetworkVehicleState state{0x0102030405060708, {1, 0, 0}, Quat{1, 0, 0, 0}, {0, 2, 0}, {0, 0, -1}, 0.5f, 1,
                                    0, true};
    EXPECT_EQ(Crypto::ToHex(AsText(Encode(state))),
              "0807060504030201"
              "0000803f0000000000000000"
              "000000000000000000000000" "0000803f"
              "000000000000004000000000"
              "0000000000000000000080bf"
              "0000003f"
              "0000803f"
              "00000000"
              "01");
}

TEST(ReplicaNudge, PullsAFarCopyHarderAndLeavesACloseOneAlone) {
    const struct {
        Vec3 error, velocity, targetVelocity, nudged;
    } cases[] = {
        {{3, 0, 0}, {}, {}, {2.4f, 0, 0}},
        {{0, 0, 3}, {0, 0, 10}, {0, 0, 10}, {0, 0, 12.4f}},
        {{0.04f, 0, 0}, {1, 0, 0}, {9, 0, 0}, {1, 0, 0}},
    };
    for (const auto& [error, velocity, targetVelocity, nudged] : cases)
        EXPECT_LT(Distance(ReplicaNudge(velocity, targetVelocity, error, 5), nudged), 1e-4f) << error.x << error.z;
}

using ReplicaTest = MatchTest;

TEST_F(ReplicaTest, TheServersCopyFollowsItsOwnerGlidingWhenNearAndJumpingWhenFar) {
    Serve();
    SceneObject& peer = Scene::Create("Owner");
    peer.Add<UdpTransport>().port = server->GetTransport()->port;
    NetSession& owner = peer.Add<NetSession>();
    owner.config.templates = NetworkCarTemplates();
    ASSERT_TRUE(owner.StartClient());
    ASSERT_TRUE(Await([&] { return owner.IsConnectedClient(); }));

    SceneObject& original = Scene::Instantiate(ReplicaNetworkCar(), {{25, 1, -33.75f}, Yaw(-90)});
    server->Spawn(*original.Get<NetObject>(), owner.LocalClientId());
    RunFor(1);
    const Vec3 parked = original.Position();
    NetworkVehicleReplica* own = nullptr;
    // The owner's car appears once the spawn has crossed the network. The search finds the
    // server's copy too, so IsOwner picks the right one.
    ASSERT_TRUE(Await([&] {
        for (NetworkVehicleReplica* car : Scene::FindAll<NetworkVehicleReplica>())
            if (car->IsOwner()) own = car;
        return own != nullptr;
    }));

    // Both cars share this process's world: the owner's stays out of the copy's way and goes where it is put.
    own->Object().Get<RigidBody>()->isKinematic = true;
    for (Collider* collider : own->Object().GetAll<Collider>()) collider->SetEnabled(false);

    // Three metres along: the copy glides there without jumping.
    own->Object().SetPosition(parked + Vec3{3, 0, 0});
    // A tick above 0 shows that a first report has arrived. Three frames later the copy must still
    // be under 2.5 m from its start, where a jump would have covered all 3, and be moving along x.
    ASSERT_TRUE(Await([&] { return original.Get<NetworkVehicleReplica>()->networkState.Get().Tick > 0; }));
    RunFrames(3);
    EXPECT_LT(Distance(original.Position(), parked), 2.5f);
    EXPECT_GT(Dot(original.Get<RigidBody>()->Velocity(), Vec3{1, 0, 0}), 1.0f);
    // The glide has to end first, so that the next move opens a gap of about 6 m and not a mixture
    // of both.
    ASSERT_TRUE(Await([&] { return Distance(original.Position(), own->Object().Position()) < 0.3f; }));

    // Six more: it jumps, and arrives at rest as the owner's car is, where a glide would arrive at speed.
    const Vec3 far = own->Object().Position() + Vec3{6, 0, 0};
    own->Object().SetPosition(far);
    ASSERT_TRUE(Await([&] { return Distance(original.Position(), far) < 0.5f; }));
    EXPECT_LT(Length(original.Get<RigidBody>()->Velocity()), 1.0f);
    EXPECT_TRUE(log.Has("[NetworkVehicleReplica] Configured REMOTE-CONTROLLED physics vehicle"));
    EXPECT_TRUE(log.Has("[NetworkVehicleReplica] Configured LOCAL player vehicle"));
}

TEST_F(ReplicaTest, AnOwnerInAnotherProcessLeadsTheServersCopy) {
    // The pipe is made before the fork so that both processes hold it; each then closes the end it
    // does not use.
    int toOwner[2];
    ASSERT_EQ(pipe(toOwner), 0);
    const pid_t ownerProcess = fork();
    if (ownerProcess == 0) {
        // The owner's own game, in the arena as the server's is: it learns the server's port, then puts its car three
        // metres along and, a while later, six more.
        close(toOwner[1]);
        NetSession& owner = JoinFromOwnGame(toOwner[0]);
        NetworkVehicleReplica* own = nullptr;
        // A failed check in the child would not reach the parent's test result, so the child
        // reports through its exit status, which the parent reads at the end.
        if (!Await([&] {
                for (NetworkVehicleReplica* car : Scene::FindAll<NetworkVehicleReplica>())
                    if (car->IsOwner()) own = car;
                return own != nullptr;
            }))
            _exit(4);
        // With a condition that never holds this is a plain wait, in real time because the two
        // processes have no simulated clock in common.
        RunInRealTimeUntil([] { return false; }, 1);
        own->Object().Get<RigidBody>()->isKinematic = true;
        const Vec3 parked = own->Object().Position();
        own->Object().SetPosition(parked + Vec3{3, 0, 0});
        RunInRealTimeUntil([] { return false; }, 6);
        // Nine metres from the parking place are six from where the car stands now.
        own->Object().SetPosition(parked + Vec3{9, 0, 0});
        // Until the server has seen enough and ends the session.
        RunInRealTimeUntil([&] { return !owner.IsConnectedClient(); }, 30);
        // _exit ends the child here, without exit handlers and without a return into the test
        // runner that it inherited from the parent.
        _exit(0);
    }
    close(toOwner[0]);
    ServeAnotherProcess(toOwner[1]);
    ASSERT_TRUE(Await([&] { return !server->ConnectedClients().empty(); }));

    SceneObject& copy = Scene::Instantiate(ReplicaNetworkCar(), {{25, 1, -33.75f}, Yaw(-90)});
    server->Spawn(*copy.Get<NetObject>(), server->ConnectedClients().back());
    RunFor(1);
    const Vec3 parked = copy.Position();
    // This is a reference to the replicated state, so each Get below sees the latest report.
    const auto& reported = copy.Get<NetworkVehicleReplica>()->networkState;
    ASSERT_TRUE(Await([&] { return reported.Get().Tick > 0 && Distance(reported.Get().Position, parked) > 2; }));
    RunFrames(3);
    EXPECT_LT(Distance(copy.Position(), parked), 2.5f) << "glides, not jumps, to a near owner";
    ASSERT_TRUE(Await([&] { return Distance(copy.Position(), reported.Get().Position) < 0.5f; }));
    const Vec3 near = copy.Position();
    // The copy is within half a metre of the owner's first stop, so a report more than 5 m away
    // can only be the second move.
    ASSERT_TRUE(Await([&] { return Distance(reported.Get().Position, near) > 5; }));
    ASSERT_TRUE(Await([&] { return Distance(copy.Position(), reported.Get().Position) < 0.5f; }));
    EXPECT_LT(Length(copy.Get<RigidBody>()->Velocity()), 1.0f) << "jumps to a far owner and arrives at rest";

    // Ending the session releases the child from its last wait. It has to come before waitpid,
    // which would otherwise block until the child's 30 s are over.
    server->Shutdown();
    close(toOwner[1]);
    int status = -1;
    waitpid(ownerProcess, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
}  // namespace gravlin::TavrimoIntegration::Network
