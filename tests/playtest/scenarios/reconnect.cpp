/*
 * Checks what a dedicated race does with drivers who lose their link. Of three players one drives
 * on undisturbed, one is cut off for six seconds and must get the same car back, and one stays
 * away and must come last. The players test what they see on their own side; the director then
 * compares the receipts and searches the server logs.
 */
#include "multiplayer/cars/authoritative_network_vehicle.h"
#include "multiplayer/disconnects/race_grace_period_manager.h"
#include "platform/net/replication/net_session.h"
#include "platform/storage/files.h"
#include "playtest/harness/online_race.h"
#include "support/local_services.h"

namespace gravlin {
namespace {

using namespace TavrimoIntegration::Network;

const std::vector<std::string> kNames{"Tino", "Rudo", "Farai"};
constexpr const char* kBack = "Rudo";   ///< loses the link for 6 s, and comes back
constexpr const char* kGone = "Farai";  ///< loses it for good
constexpr double kOutageSeconds = 6;

void ComeBack(OnlinePlayer& player) {
    NetSession& session = *NetSession::Current();
    // Kept from before the cut, so that the return can be shown to be as the same driver and not
    // as a new one.
    const ClientId id = session.LocalClientId();
    player.SetWeather({.isCut = true});
    player.Pause(kOutageSeconds);
    // The outage has to outlast the time the session takes to notice it, or the return would prove
    // nothing.
    Expect(!session.IsConnectedClient(), "the game to notice that its link is gone");
    player.Shot(player.name + "-lost");
    player.SetWeather({});
    player.Await([&] { return session.IsConnectedClient(); }, "to be let back in", 15);
    Expect(session.LocalClientId() == id, "to be let back in as the same driver");
    player.Await([&] { return AuthoritativeNetworkVehicle::FindOwnedBy(id) != nullptr; }, "the car back", 5);
    player.Pause(3);
    player.Shot(player.name + "-back");
    Expect(!Hands::Sees("ConnectionPanel"), "the race, not the connection panel, once back");
}

void StayAway(OnlinePlayer& player) {
    player.SetWeather({.isCut = true});
    player.AwaitSeeing("The connection to the server was lost.", 30);
    player.Shot(player.name + "-gone");
    player.hands.Click("Main Menu");
    player.AwaitSeeing("Button_Play");
}

void PlayDriver(OnlinePlayer& player) {
    const RaceParty party(player);
    player.RouteThrough({});
    MeetAndLaunch(player, party);
    player.AwaitGo();
    DriveOff(player, party);
    player.Pause(3);
    // Returns before PostReceipt, which is why the director asks only the other two for a receipt.
    if (party.IsPlaying(kGone)) return StayAway(player);
    if (party.IsPlaying(kBack)) ComeBack(player);
    PostReceipt(player);
}

const PlayerScript kDriver("reconnect-driver", PlayDriver);

void Play(Playtest& director) {
    OnlineParty party(director);
    PlayAll(party, "reconnect-driver", "dedicated", kNames, 300);

    const SignedMatchReceipt receipt = CheckSameReceipt(party, {"Tino", kBack});
    const auto resultOf = [&](const std::string& name) {
        const auto found = std::ranges::find(receipt.placements, name, &PlayerResult::playerId);
        // Checked before the iterator is followed, as a missing name would leave it at the end.
        Expect(found != receipt.placements.end(), name + " in the results");
        return *found;
    };
    Expect(!resultOf(kBack).isDNF && resultOf(kBack).driftScore > 0, "the driver who came back to have raced on");
    // Third is last in a field of three, so not finishing must also rank behind both others.
    Expect(resultOf(kGone).isDNF && resultOf(kGone).finalPlacement == 3, "the driver who stayed away to come last");

    // Joins all the logs in the folder. They come in no fixed order, so the checks below look for
    // each message by itself and say nothing about which came first.
    std::string serverLog;
    for (const auto& entry : std::filesystem::directory_iterator(LocalServices::Folder() / "servers"))
        if (const auto text = Files::Read(entry.path()); text && entry.path().extension() == ".log") serverLog += *text;
    Expect(serverLog.find("[PlayerReconnect] Player") != std::string::npos &&
               serverLog.find("fully restored.") != std::string::npos,
           "the server to hand the returning driver their car");
    Expect(serverLog.find("Grace period expired. Player marked DNF.") != std::string::npos,
           "the server to give up the driver who stayed away");
}

const Scenario kScenario("reconnect", Play, Scenario::Network::Own);

}  // namespace
}  // namespace gravlin
