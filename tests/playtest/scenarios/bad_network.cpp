#include "multiplayer/cars/authoritative_network_vehicle.h"
#include "multiplayer/referee/network_race_director.h"
#include "platform/net/replication/net_session.h"
#include "platform/scene/time.h"
#include "vehicles/driving/near_miss.h"
#include "vehicles/driving/vehicle_controller.h"
#include "playtest/harness/online_race.h"

namespace gravlin {
namespace {

using namespace TavrimoIntegration::Network;

const std::vector<std::string> kNames{"Tino", "Rudo", "Farai", "Chipo"};

/// 150 ms there and back, give or take 30, and one datagram in twenty lost, each way.
constexpr LinkWeather kPoorWifi{.delaySeconds = 0.06, .jitterSeconds = 0.03, .lossRate = 0.05f};

/// A car that came this close to another car, or to the arena's walls and cones, within the last moments may have
/// touched it on the server and not here, or the other way round.
constexpr float kClearOfCars = 8;      ///< m
constexpr float kClearOfObstacles = 4;  ///< m, to the middle of a wall's piece
constexpr double kContactMemory = 1.5;  ///< s

/// Counts the jumps of the player's own car, and those among them that came while it drove clear of everything.
struct SnapWatch {
    explicit SnapWatch(const AuthoritativeNetworkVehicle& own) : own(own), driving(*own.Object().Get<VehicleController>()) {}

    void Look() {
        const Vec3 at = own.Object().Position();
        bool isNear = DistanceToNearMiss(own.Object(), kClearOfObstacles, driving.nearMissLayers,
                                         driving.nearMissTags).has_value();
        // Here, and as the server last told of both cars: the two can differ by a car's length and more.
        const Vec3 atServer = own.serverSnapshot.Get().Position;
        for (const AuthoritativeNetworkVehicle* other : Scene::FindAll<AuthoritativeNetworkVehicle>()) {
            if (other == &own) continue;
            isNear = isNear || Distance(other->Object().Position(), at) < kClearOfCars ||
                     Distance(other->serverSnapshot.Get().Position, atServer) < kClearOfCars;
        }
        if (isNear) lastContact = Time::RealNow();
        const int count = own.HardSnapCount();
        if (count > snaps) {
            fmt::print("jump {:.1f} s after the last contact\n", Time::RealNow() - lastContact);
            if (Time::RealNow() - lastContact > kContactMemory) whileClear += count - snaps;
        }
        snaps = count;
    }

    const AuthoritativeNetworkVehicle& own;
    const VehicleController& driving;
    double lastContact = -1e9;  ///< real time, s
    int snaps = 0;
    int whileClear = 0;
};

void PlayDriver(OnlinePlayer& player) {
    const RaceParty party(player);
    player.RouteThrough(kPoorWifi);
    MeetAndLaunch(player, party);
    player.AwaitGo();
    const auto* own = AuthoritativeNetworkVehicle::FindOwnedBy(NetSession::Current()->LocalClientId());
    Expect(own != nullptr, "the player's own car");
    SnapWatch watch(*own);
    DriveOff(player, party);
    player.RunInRealTimeUntil([&] { return watch.Look(), false; }, 8);
    if (party.IsHost()) player.Shot("race");

    Expect(std::ssize(Scene::FindAll<AuthoritativeNetworkVehicle>()) == std::ssize(party.names), "every car");
    player.Await([&] { return watch.Look(), !NetworkRaceDirector::Instance()->SignedReceipt().empty(); },
                 "the results to arrive", 90);
    PostReceipt(player);
    fmt::print("{}: {} hard snaps of the own car, {} of them clear of the others\n", player.name, watch.snaps,
               watch.whileClear);
    Expect(watch.whileClear == 0, "no jump of the player's own car while it drives clear of the others");
}

const PlayerScript kDriver("bad-network-driver", PlayDriver);

void Play(Playtest& director) {
    OnlineParty party(director);
    PlayAll(party, "bad-network-driver", "dedicated", kNames, 300);
    const SignedMatchReceipt receipt = CheckSameReceipt(party, kNames);
    Expect(receipt.finishedPlayers == std::ssize(kNames), "everybody to have finished");
}

const Scenario kScenario("bad-network", Play, Scenario::Network::Own);

}  // namespace
}  // namespace gravlin
