#include "multiplayer/cars/authoritative_network_vehicle.h"
#include "multiplayer/referee/network_race_director.h"
#include "platform/net/replication/net_session.h"
#include "platform/scene/time.h"
#include "playtest/harness/online_race.h"

namespace gravlin {
namespace {

using namespace TavrimoIntegration::Network;

const std::vector<std::string> kNames{"Tino", "Rudo", "Farai", "Chipo"};
constexpr float kRaceSeconds = 20;

/// 150 ms there and back, give or take 30, and one datagram in twenty lost, each way.
constexpr LinkWeather kPoorWifi{.delaySeconds = 0.06, .jitterSeconds = 0.03, .lossRate = 0.05f};

/// A car that came this close to another within the last second may have been hit on the server and not here.
constexpr float kClearOfOthers = 8;  ///< m
constexpr double kContactMemory = 1;  ///< s

/// Counts the jumps of the player's own car, and those among them that came while it was clear of the others.
struct SnapWatch {
    explicit SnapWatch(const AuthoritativeNetworkVehicle& own) : own(own) {}

    void Look() {
        for (const AuthoritativeNetworkVehicle* other : Scene::FindAll<AuthoritativeNetworkVehicle>())
            if (other != &own && Distance(other->Object().Position(), own.Object().Position()) < kClearOfOthers)
                lastContact = Time::RealNow();
        const int count = own.HardSnapCount();
        if (count > snaps && Time::RealNow() - lastContact > kContactMemory) whileClear += count - snaps;
        snaps = count;
    }

    const AuthoritativeNetworkVehicle& own;
    double lastContact = -1e9;  ///< real time, s
    int snaps = 0;
    int whileClear = 0;
};

void PlayDriver(OnlinePlayer& player) {
    const RaceParty party(player);
    player.RouteThrough(kPoorWifi);
    MeetAndLaunch(player, party);
    player.AwaitGo(kRaceSeconds);
    const auto* own = AuthoritativeNetworkVehicle::FindOwnedBy(NetSession::Current()->LocalClientId());
    Expect(own != nullptr, "the player's own car");
    SnapWatch watch(*own);
    DriveOff(player, party);
    player.RunInRealTimeUntil([&] { return watch.Look(), false; }, 8);
    if (party.IsHost()) player.Shot("race");

    Expect(std::ssize(Scene::FindAll<AuthoritativeNetworkVehicle>()) == std::ssize(party.names), "every car");
    player.Await([&] { return watch.Look(), !NetworkRaceDirector::Instance()->SignedReceipt().empty(); },
                 "the results to arrive");
    PostReceipt(player);
    fmt::print("{}: {} hard snaps of the own car, {} of them clear of the others\n", player.name, watch.snaps,
               watch.whileClear);
    Expect(watch.whileClear == 0, "no jump of the player's own car while it drives clear of the others");
    player.Pause(1);
    if (party.IsHost()) player.Shot("results");
}

const PlayerScript kDriver("bad-network-driver", PlayDriver);

void Play(Playtest& director) {
    OnlineParty party(director);
    for (const std::string& name : kNames)
        party.Start("bad-network-driver", name, RaceParty::Arguments("dedicated", kNames));
    party.AwaitEnd(300);
    const SignedMatchReceipt receipt = CheckSameReceipt(party, kNames);
    Expect(receipt.finishedPlayers == std::ssize(kNames), "everybody to have finished");
}

const Scenario kScenario("bad-network", Play, Scenario::Network::Own);

}  // namespace
}  // namespace gravlin
