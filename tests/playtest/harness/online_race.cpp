/*
 * Holds the steps that online race scenarios share, on both sides of the process boundary. The
 * scenario calls PlayAll, which gives each player the same mode and list of names; in the player's
 * process RaceParty reads them back and finds its seat. Scripts then go through MeetAndLaunch,
 * DriveOff and PostReceipt, and the scenario compares the posted receipts with CheckSameReceipt.
 */
#include "playtest/harness/online_race.h"

#include "platform/core/json.h"

namespace gravlin {
namespace {

std::string ReceiptNote(const std::string& name) {
    return "receipt-" + name;
}

}  // namespace

// With names A, B and C, player B gets seat 1. A player who is not listed gets seat 3, one past
// the end, and so is not the host.
RaceParty::RaceParty(const OnlinePlayer& player)
    : mode(player.arguments.at(0)),
      names(player.arguments.begin() + 1, player.arguments.end()),
      seat(static_cast<size_t>(std::ranges::find(names, player.name) - names.begin())) {}

std::vector<std::string> RaceParty::Arguments(const std::string& mode, const std::vector<std::string>& names) {
    std::vector<std::string> arguments{mode};
    arguments.insert(arguments.end(), names.begin(), names.end());
    return arguments;
}

void PlayAll(OnlineParty& party, const std::string& script, const std::string& mode,
             const std::vector<std::string>& names, double limitSeconds) {
    for (const std::string& name : names) party.Start(script, name, RaceParty::Arguments(mode, names));
    party.AwaitEnd(limitSeconds);
}

void MeetAndLaunch(OnlinePlayer& player, const RaceParty& party) {
    player.SignInAndOpenLobby();
    if (!party.IsHost()) {
        player.JoinRoom();
        player.ReadyUp();
        // Posted after the click on ready; the host collects these notes before LaunchMatch counts
        // the room's members.
        return player.board.Post("ready-" + player.name);
    }
    player.CreateRoom();
    for (const std::string& guest : std::span(party.names).subspan(1)) player.AwaitNote("ready-" + guest);
    player.LaunchMatch(static_cast<int>(party.names.size()), party.mode);
}

void DriveOff(OnlinePlayer& player, const RaceParty& party) {
    player.hands.Hold(Key::W);
    player.Pause(2);
    // Even seats drift to the right, odd ones to the left. The keys are still held on return.
    player.HoldDrift(party.seat % 2 == 0);
}

void PostReceipt(OnlinePlayer& player) {
    player.board.Post(ReceiptNote(player.name), player.AwaitResults());
    player.Pause(1);
    player.Shot(player.name + "-results");
}

TavrimoIntegration::Network::SignedMatchReceipt CheckSameReceipt(const OnlineParty& party,
                                                                 const std::vector<std::string>& holders) {
    using TavrimoIntegration::Network::SignedMatchReceipt;
    // A holder who posted nothing fails here or in the loop: value throws for the first, and an
    // empty optional differs from the text.
    const std::string text = party.board.Read(ReceiptNote(holders.at(0))).value();
    for (const std::string& name : holders)
        Expect(party.board.Read(ReceiptNote(name)) == text, "every player to hold the same receipt");
    Expect(party.VerifiesOutside(text), "the receipt to verify outside the game");
    const Result<SignedMatchReceipt> receipt = FromJson<SignedMatchReceipt>(text);
    Expect(bool(receipt), "the receipt to be one");
    for (const auto& result : receipt->placements)
        fmt::print("{}. {} {:.0f}{}\n", result.finalPlacement, result.playerId, result.driftScore,
                   result.isDNF ? " DNF" : "");
    return *receipt;
}

}  // namespace gravlin
