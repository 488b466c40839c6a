// In a race with a player host, the guest's car goes over onto its roof on the host's server: the server sets it back
// on its wheels within a few seconds, the guest's own screen shows it over and back without a tug of war, and the
// guest drives off under the throttle. So does the host's own car.

#include "multiplayer/cars/authoritative_network_vehicle.h"
#include "platform/net/replication/net_session.h"
#include "platform/physics/rigid_body.h"
#include "playtest/harness/online_race.h"
#include "vehicles/driving/vehicle_recovery.h"

namespace gravlin {
namespace {

using namespace TavrimoIntegration::Network;

const std::vector<std::string> kNames{"Tino", "Rudo"};
constexpr float kRaceSeconds = 40;
constexpr double kWait = 3;  ///< s that a car over on its roof waits before it is righted

bool IsUpright(const SceneObject& car) {
    return car.Up().y > 0.95f;
}

void LayOnItsRoof(SceneObject& car) {
    car.SetPose({car.Position() + Vec3{0, 1, 0}, car.Rotation() * AxisRotation(kForward, 180)});
    car.Get<RigidBody>()->SetVelocity({});
    car.Get<RigidBody>()->SetAngularVelocity({});
}

void Host(OnlinePlayer& player) {
    player.AwaitNote("rolling");
    SceneObject* guests = nullptr;
    for (AuthoritativeNetworkVehicle* car : Scene::FindAll<AuthoritativeNetworkVehicle>())
        if (!car->IsOwner() && car->DriverName() == kNames[1]) guests = &car->Object();
    Expect(guests, "the guest's car on the host's server");
    SceneObject& car = *guests;
    LayOnItsRoof(car);
    player.board.Post("laid");

    player.Await([&] { return IsUpright(car); }, "the server to set the guest's car back on its wheels", kWait + 3);
    Expect(car.Get<VehicleRecovery>() && car.Get<VehicleRecovery>()->Recoveries() == 1, "one recovery on the server");
    const Vec3 righted = car.Position();
    player.Await([&] { return Distance(car.Position(), righted) > 5; }, "the guest to drive off", 10);
    player.Shot("host-sees-the-guest-drive-off");
    player.AwaitNote("guest-done");

    // The host's own car, driven where it is decided.
    SceneObject& own = AuthoritativeNetworkVehicle::FindOwnedBy(NetSession::Current()->LocalClientId())->Object();
    LayOnItsRoof(own);
    player.hands.Hold(Key::W);
    player.Await([&] { return IsUpright(own); }, "the host's own car back on its wheels", kWait + 3);
    const Vec3 hostRighted = own.Position();
    player.Await([&] { return Distance(own.Position(), hostRighted) > 5 && IsUpright(own); }, "the host to drive off",
                 10);
    player.Shot("host-drives-off");
    player.board.Post("host-done");
}

void Guest(OnlinePlayer& player) {
    const NetSession& session = *NetSession::Current();
    const AuthoritativeNetworkVehicle* own = AuthoritativeNetworkVehicle::FindOwnedBy(session.LocalClientId());
    Expect(own, "the guest's own car");
    const SceneObject& car = own->Object();
    player.hands.Hold(Key::W);
    player.Pause(2);
    player.hands.Hold(Key::W, false);
    player.Pause(1);
    player.board.Post("rolling");

    player.AwaitNote("laid");
    player.Await([&] { return car.Up().y < -0.5f; }, "my car over on its roof as on the server", 5);
    player.Pause(0.5);
    player.Shot("guest-on-its-roof");
    // A driver who wants out holds everything down.
    player.HoldDrift(true);
    player.Await([&] { return IsUpright(car); }, "my car back on its wheels", kWait + 3);
    const Vec3 righted = car.Position();
    player.Shot("guest-back-on-its-wheels");
    player.LetGo();
    player.hands.Hold(Key::W);
    player.Await([&] { return Distance(car.Position(), righted) > 5 && IsUpright(car); }, "to drive off", 10);
    player.Shot("guest-drives-off");
    player.board.Post("guest-done");
    player.AwaitNote("host-done");
}

void PlayDriver(OnlinePlayer& player) {
    const RaceParty party(player);
    MeetAndLaunch(player, party);
    player.AwaitGo(kRaceSeconds);
    party.IsHost() ? Host(player) : Guest(player);
}

const PlayerScript kDriver("online-stuck-car-driver", PlayDriver);

void Play(Playtest& director) {
    OnlineParty party(director);
    for (const std::string& name : kNames)
        party.Start("online-stuck-car-driver", name, RaceParty::Arguments("p2p", kNames));
    party.AwaitEnd(300);
    Expect(party.board.Read("host-done") && party.board.Read("guest-done"), "both players to see it through");
}

const Scenario kScenario("online-stuck-car", Play, Scenario::Network::Own);

}  // namespace
}  // namespace gravlin
