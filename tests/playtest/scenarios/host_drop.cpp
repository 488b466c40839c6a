/*
 * Checks that a race with a player host survives the loss of that host. The director starts four
 * players, kills the first one ten seconds after the "go" note, and waits for the others to end.
 * Each survivor waits until it has a role and a car again, then posts that role and its receipt on
 * the board, where the director reads them.
 */
#include "multiplayer/cars/authoritative_network_vehicle.h"
#include "platform/net/replication/net_session.h"
#include "playtest/harness/online_race.h"

namespace gravlin {
namespace {

using namespace TavrimoIntegration::Network;

const std::vector<std::string> kNames{"Tino", "Rudo", "Farai", "Chipo"};
constexpr float kRaceSeconds = 45;
constexpr double kHostDropsAfter = 10;  ///< s into the race

void PlayDriver(OnlinePlayer& player) {
    const RaceParty party(player);
    MeetAndLaunch(player, party);
    player.AwaitGo(kRaceSeconds);
    if (party.IsHost()) player.board.Post("go");
    DriveOff(player, party);
    // The host only has to stay in the race until the director kills it.
    if (party.IsHost()) return player.Pause(120);

    player.Await([&] { return player.log.Has("[HostMigration] Host disconnected!"); }, "the host to drop", 30);
    const NetSession& session = *NetSession::Current();
    player.Await(
        [&] {
            // A survivor may come out as the new host or as a client, but needs its own car either
            // way.
            return (session.IsHost() || session.IsConnectedClient()) &&
                   AuthoritativeNetworkVehicle::FindOwnedBy(session.LocalClientId());
        },
        "to race on under the new host", 20);
    player.Pause(3);
    player.Shot(fmt::format("{}-{}", player.name, session.IsHost() ? "new-host" : "migrated"));
    player.board.Post((session.IsHost() ? "host-" : "guest-") + player.name);
    PostReceipt(player);
}

const PlayerScript kDriver("host-drop-driver", PlayDriver);

void Play(Playtest& director) {
    OnlineParty party(director);
    for (const std::string& name : kNames) party.Start("host-drop-driver", name, RaceParty::Arguments("p2p", kNames));
    party.Await("go", 200);
    // The condition is never true, so this waits out the full ten seconds.
    director.RunInRealTimeUntil([] { return false; }, kHostDropsAfter);
    party.Kill(kNames[0]);
    party.AwaitEnd(200);

    const std::vector<std::string> remaining(kNames.begin() + 1, kNames.end());
    const auto hosts = std::ranges::count_if(remaining, [&](const std::string& name) {
        return party.board.Read("host-" + name).has_value();
    });
    // Both no new host and two rival hosts fail here.
    Expect(hosts == 1, "one of the remaining players to take over as host");
    const SignedMatchReceipt receipt = CheckSameReceipt(party, remaining);
    for (const std::string& name : remaining)
        Expect(std::ranges::find(receipt.placements, name, &PlayerResult::playerId) != receipt.placements.end(),
               name + " in the results");
}

const Scenario kScenario("host-drop", Play, Scenario::Network::Own);

}  // namespace
}  // namespace gravlin
