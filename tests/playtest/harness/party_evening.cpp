/*
 * Runs a whole evening of a party: the director starts one process per name, and each plays
 * PlayMember through the lobby and two races. Notes with the race number and the player's name
 * keep the processes in step: guests post ready before the host launches, and all post done before
 * the host takes the party back. Each player checks the field and their own result while the game
 * is up. When the processes have ended, the director compares the receipts left on the board and
 * verifies them outside the game.
 */
#include "playtest/harness/party_evening.h"

#include "game_state/preference_keys.h"
#include "gameplay/run/time_attack_manager.h"
#include "multiplayer/cars/authoritative_network_vehicle.h"
#include "multiplayer/results/match_result_signer.h"
#include "multiplayer/session/party.h"
#include "platform/core/json.h"
#include "platform/core/text.h"
#include "platform/net/replication/net_session.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "playtest/harness/online_party.h"
#include "vehicles/profiles/vehicle_profile_registry.h"

namespace gravlin {
namespace {

using namespace TavrimoIntegration::Network;

constexpr int kRaces = 2;
// Used in p2p mode, where the host's clock sets the race; a dedicated server's race keeps the
// length of its event.
constexpr float kHostsRaceSeconds = 12;

struct Entrant {
    int vehicle;
    int paint;
};
// Indexed by seat, so an evening takes at most four names. It needs at least two as well, because
// the host waits for the player in seat 1 to leave at the end.
constexpr Entrant kEntrants[] = {{14, 0}, {3, 2}, {8, 1}, {6, 3}};

struct Evening {
    explicit Evening(const OnlinePlayer& player)
        : mode(player.arguments.at(0)),
          names(player.arguments.begin() + 1, player.arguments.end()),
          seat(static_cast<size_t>(std::ranges::find(names, player.name) - names.begin())) {}

    bool IsHost() const { return seat == 0; }

    std::string mode;
    std::vector<std::string> names;
    size_t seat;
};

// Carries the race number so that the second race's receipts do not replace the first's.
std::string ReceiptNote(const std::string& name, int race) {
    return fmt::format("receipt-{}-{}", race, name);
}

// Runs in each player's process over all the cars there, their own included. It must come after
// some drifting, since it wants every score above zero.
void CheckField(const Evening& evening) {
    const auto cars = Scene::FindAll<AuthoritativeNetworkVehicle>();
    Expect(cars.size() == evening.names.size(), "a car for every player");
    for (const AuthoritativeNetworkVehicle* car : cars) {
        const auto name = std::ranges::find(evening.names, car->DriverName());
        Expect(name != evening.names.end(), "every car to carry its driver's name");
        // The name's position is the seat: the third name must drive vehicle 8 in paint 1.
        const Entrant& entrant = kEntrants[name - evening.names.begin()];
        Expect(car->Object().name == VehicleProfileRegistry::GetProfile(entrant.vehicle)->gameplayPrefab.name &&
                   car->networkSkinIndex.Get() == entrant.paint,
               "every car to be the one that its driver chose, in their paint");
        Expect(car->DriftScore() > 0, "every driver's score to be live");
        Expect(car->HardSnapCount() == 0, "no jump of the player's own car");
    }
}

/// The results come once every clock has run out, and give each driver the score that theirs ended on.
void CheckOwnRow(const OnlinePlayer& player, const std::string& receipt) {
    const TimeAttackManager& run = *TimeAttackManager::Instance();
    Expect(!run.IsRunning(), "the results to wait for my clock");
    const Result<SignedMatchReceipt> read = FromJson<SignedMatchReceipt>(receipt);
    Expect(static_cast<bool>(read), "results that read");
    const auto mine = std::ranges::find(read->placements, player.name, &PlayerResult::playerId);
    // The receipt holds a fractional score and the run a whole one, so 1234.7 on the receipt
    // matches 1234 on the run.
    Expect(mine != read->placements.end() && FloorToInt(mine->driftScore) == run.RunScore(),
           "my row to show the score that my run ended on");
}

void Race(OnlinePlayer& player, const Evening& evening, int race) {
    // Without a value AwaitGo leaves the time limit of the event as it is.
    player.AwaitGo(evening.mode == "p2p" ? std::optional(kHostsRaceSeconds) : std::nullopt);
    player.hands.Hold(Key::W);
    player.Pause(2.5);
    player.HoldDrift(true);
    player.Pause(3);
    CheckField(evening);
    Expect(Hands::Sees("DRIFT STANDINGS") && Hands::Sees("[YOU]"), "live standings");
    // A picture holds its taker's game up for longer than any frame of play, while the server drives on, so the field
    // is checked before it.
    if (evening.seat + 1 == evening.names.size()) player.Shot(fmt::format("race-{}", race));
    player.Pause(1.5);

    const std::string receipt = player.AwaitResults();
    CheckOwnRow(player, receipt);
    player.board.Post(ReceiptNote(player.name, race), receipt);
    // The throttle and the drift stay held past the finish, until the results have been checked.
    player.LetGo();
    player.Pause(1.5);
    if (evening.seat < 2) player.Shot(fmt::format("results-{}-{}", race, evening.IsHost() ? "host" : "guest"));
    // Must come last: the host waits for all of these before leaving the results, which keeps the
    // page up for the pictures above.
    player.board.Post(fmt::format("done-{}-{}", race, player.name));
}

void PlayMember(OnlinePlayer& player) {
    const Evening evening(player);
    player.SignInAndOpenLobby();
    const Entrant& entrant = kEntrants[evening.seat];
    // The choice of car and paint is stored before the room is made or joined, and both races use
    // it.
    Preferences::SetInt(keys::kSelectedVehicleIndex, entrant.vehicle);
    Preferences::SetInt(keys::SelectedVehicleSkin(VehicleProfileRegistry::GetProfile(entrant.vehicle)->name),
                        entrant.paint);
    if (evening.seat == 1) player.Shot("lobby-join");
    evening.IsHost() ? player.CreateRoom() : player.JoinRoom();

    for (int race = 1; race <= kRaces; ++race) {
        if (evening.IsHost()) {
            // With the race in its name, a note left from race 1 cannot pass for readiness in race
            // 2.
            for (const std::string& guest : std::span(evening.names).subspan(1))
                player.AwaitNote(fmt::format("ready-{}-{}", race, guest));
            player.LaunchMatch(static_cast<int>(evening.names.size()), evening.mode);
        } else {
            player.ReadyUp();
            player.board.Post(fmt::format("ready-{}-{}", race, player.name));
        }
        Race(player, evening, race);

        // After the last race the player in seat 1 goes to the main menu alone, which covers
        // leaving the room apart from the party. Their script ends there, without the lobby checks
        // below.
        const bool leavesAlone = race == kRaces && evening.seat == 1;
        if (leavesAlone) {
            player.hands.Click("RETURN TO MAIN MENU");
            player.AwaitSeeing("Button_Play");
            Expect(!TavrimoIntegration::SharedRoomClient()->IsJoined(), "whoever leaves alone to leave the room");
            return player.board.Post("left");
        }
        if (evening.IsHost()) {
            for (const std::string& name : evening.names) player.AwaitNote(fmt::format("done-{}-{}", race, name));
            // Seat 1 has to be gone before the party is taken back, or they would be moved along
            // with it while trying to leave alone.
            if (race == kRaces) player.AwaitNote("left");
            player.hands.Click("RETURN PARTY TO LOBBY");
        }
        // Host and guests land on different pages of the lobby, so each waits for a button of
        // their own. The next round starts from there.
        player.AwaitLobbyAfterRace(evening.IsHost() ? "Button_Start Match" : "Button_Leave Room");
        Expect(!NetSession::Current()->IsListening(), "the session to be down in the lobby");
    }
}

// Registers the script under the name that PlayPartyEvening passes to Start; the two strings must
// stay the same.
const PlayerScript kMember("party-evening", PlayMember);

// Reads notes that outlive the players' processes, so it can run after they have all ended.
void CheckReceipts(const OnlineParty& party, const std::vector<std::string>& names, int race) {
    const std::string text = party.board.Read(ReceiptNote(names[0], race)).value();
    for (const std::string& name : names)
        Expect(party.board.Read(ReceiptNote(name, race)) == text, "every player to hold the same receipt");
    Expect(party.VerifiesOutside(text), "the receipt to verify outside the game");
    // Swapping the host's name changes the signed content and leaves the signature alone. The
    // script must refuse it, which shows that its acceptance above means something.
    Expect(!party.VerifiesOutside(ReplaceAll(text, names[0], "Mallory")), "an altered receipt not to");

    const Result<SignedMatchReceipt> receipt = FromJson<SignedMatchReceipt>(text);
    Expect(receipt && receipt->finishedPlayers == std::ssize(names), "everybody to have finished");
    // Sorted from the highest score down; equal scores next to each other pass.
    Expect(std::ranges::is_sorted(receipt->placements, std::greater(), &PlayerResult::driftScore), "the best to win");
    for (const PlayerResult& result : receipt->placements)
        fmt::print("race {}: {}. {} {:.0f}\n", race, result.finalPlacement, result.playerId, result.driftScore);
}

}  // namespace

void PlayPartyEvening(Playtest& director, const std::string& mode, const std::vector<std::string>& names) {
    OnlineParty party(director);
    std::vector<std::string> arguments{mode};
    arguments.insert(arguments.end(), names.begin(), names.end());
    for (const std::string& name : names) party.Start("party-evening", name, arguments);
    // One limit for the whole evening, from sign-in to the end of the second race.
    party.AwaitEnd(400);

    for (int race = 1; race <= kRaces; ++race) CheckReceipts(party, names, race);
    Expect(party.services->Output().find("Result verified for") != std::string::npos,
           "the platform to verify the result");
}

}  // namespace gravlin
