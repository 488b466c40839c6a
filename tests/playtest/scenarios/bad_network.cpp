#include "multiplayer/cars/authoritative_network_vehicle.h"
#include "platform/net/replication/net_session.h"
#include "playtest/harness/online_race.h"

namespace gravlin {
namespace {

using namespace TavrimoIntegration::Network;

const std::vector<std::string> kNames{"Tino", "Rudo", "Farai", "Chipo"};
constexpr float kRaceSeconds = 20;

/// 150 ms there and back, give or take 30, and one datagram in twenty lost, each way.
constexpr LinkWeather kPoorWifi{.delaySeconds = 0.06, .jitterSeconds = 0.03, .lossRate = 0.05f};

void PlayDriver(OnlinePlayer& player) {
    const RaceParty party(player);
    player.RouteThrough(kPoorWifi);
    MeetAndLaunch(player, party);
    player.AwaitGo(kRaceSeconds);
    DriveOff(player, party);
    player.Pause(6);
    if (party.IsHost()) player.Shot("race");

    const auto* own = AuthoritativeNetworkVehicle::FindOwnedBy(NetSession::Current()->LocalClientId());
    Expect(own != nullptr, "the player's own car");
    Expect(std::ssize(Scene::FindAll<AuthoritativeNetworkVehicle>()) == std::ssize(party.names), "every car");
    PostReceipt(player);
    fmt::print("{}: {} hard snaps of the own car\n", player.name, own->HardSnapCount());
    Expect(own->HardSnapCount() == 0, "no jump of the player's own car");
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
