/*
 * Builds the results dialog once, hidden, and refills it each time ShowResults is called.
 * BuildUIHierarchy keeps references to the labels and the row container; ShowResults then
 * activates the root, frees the cursor, writes the winner, rebuilds the rows and writes the local
 * player's summary. The entries must arrive ranked, because the winner and the choice of rows go
 * by position in the list, while the medals and stripes go by the placement number.
 */
#include "game_state/preference_keys.h"
#include "game_state/quilmar_event_flyer.h"
#include "game_state/theme/theme.h"
#include "gameplay/progression/star_rating.h"
#include "multiplayer/screens/multiplayer_results_screen_ui.h"
#include "multiplayer/screens/standings_style.h"
#include "multiplayer/session/host_election_manager.h"
#include "platform/input/input.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text/markup.h"

namespace gravlin::TavrimoIntegration::UI {
namespace {

using theme::Node;

constexpr int kSortOrder = 100;
constexpr float kDialogWidth = 1100;
constexpr float kRowHeight = 64;
/// More than this would push the button off the screen; the local player's row is always among them.
constexpr int kMostRows = 7;
/// Keeps a key that was held for the last drift from pressing the button, s.
constexpr float kInputDelay = 1;

// The range test keeps the array index within 0 to 2: placement 1 reads kMedals[0], while 0 or 4
// gets a blank in place of a medal.
std::string RankText(int placement) {
    constexpr const char* kMedals[] = {"🥇", "🥈", "🥉"};
    return fmt::format("{} {}", placement >= 1 && placement <= 3 ? kMedals[placement - 1] : " ", Ordinal(placement));
}

// The stripe follows the placement, odd rows in the full tint and even ones fainter, and the local
// player's colour overrides it. The name goes in unescaped because this label is not made Rich,
// unlike the winner's.
void CreateResultRow(Node rows, const ResultEntry& entry) {
    const Color stripe = entry.placement % 2 ? theme::kTint : theme::kTint.WithAlpha(0.09f);
    const Node row = rows.Well("ResultRow").Height(kRowHeight).Pad(24, 4).Gap(16).Align(Anchor::Left);
    row.Fill(entry.isLocalPlayer ? kLocalRow : stripe);
    row.Text(RankText(entry.placement), 28).Named("Rank").Bold().Width(130).OneLine();
    const Node name =
        row.Text(entry.playerName + (entry.isLocalPlayer ? " [YOU]" : ""), 28).Named("Name").Grow().OneLine();
    if (entry.isLocalPlayer) name.Bold().Ink(kLocalInk);
    row.Number(Points(entry.driftScore) + " PTS", 30)
        .Named("Score")
        .Ink(kScoreInk)
        .Width(250)
        .Align(Anchor::Right)
        .OneLine();
    const Node status = row.Caption(entry.isDNF ? "DNF" : "FINISHED").Named("Status").Width(150).Align(Anchor::Right);
    status.Ink(entry.isDNF ? theme::kBad : theme::kGood);
}

// Falls back to the event name alone when the local player is not in the list or has no placement
// yet. The event name is escaped because the summary label reads markup.
std::string Summary(const ResultEntry* local) {
    const std::string event = EscapeMarkup(Preferences::GetText(keys::kActiveEventName, "Virar Urire"));
    if (!local || local->placement <= 0) return fmt::format("EVENT: {} | SESSION COMPLETED", event);
    // The score is rounded down before rating, as Points does for display, so the stars agree with
    // the number beside them.
    const int earned = StarRating(FloorToInt(local->driftScore), ActiveEvent::TargetScore());
    std::string stars;
    // Always writes kMostStars symbols: with 2 earned, the first two are filled and the rest
    // hollow.
    for (int star = 0; star < kMostStars; ++star) stars += star < earned ? "★" : "☆";
    return fmt::format(
        "YOUR PLACEMENT: <color=#00E5FF>{} PLACE</color>\n"
        "FINAL SCORE: <color=#FFD700>{} PTS</color> | BEST DRIFT: {} PTS\n"
        "PERFORMANCE: <color=#FFD700>{}</color> | EVENT: {}",
        Ordinal(local->placement), Points(local->driftScore), Points(local->bestDriftScore), stars, event);
}

}  // namespace

// Must run before ShowResults, which uses the references stored here and checks only resultsRoot.
// Labels that later receive colour tags are made Rich; the submission status is not, so a failure
// message appears as written.
void MultiplayerResultsScreenUI::BuildUIHierarchy() {
    const Node dialog = theme::Screen(Object(), "MultiplayerResultsCanvas", kSortOrder).Modal("MultiplayerResultsRoot");
    dialog.Named("ResultsDialog").Width(kDialogWidth).Gap(22);
    dialog.Heading("VIRAR URIRE // FINAL RESULTS").Named("Title").Centered();
    winnerText =
        dialog.Text("🏆 WINNER: CALCULATING...", 32).Named("Winner").Rich().Bold().Ink(kScoreInk).Centered().OneLine();
    rowsContainer = dialog.Column("RowsContainer").Gap(8);
    localPlayerSummaryText = dialog.Text("").Named("LocalSummary").Rich().Centered();
    submissionStatusText = dialog.Text("").Named("SubmissionStatus").Ink(theme::kBad).Centered().Hidden();
    const Node button = dialog.Button("RETURN TO MAIN MENU").Named("ReturnButton").Primary().FocusFirst();
    returnButtonText = button.OnClick(this, &MultiplayerResultsScreenUI::HandleReturnToMainMenu);
    // The root is the dialog's parent, so hiding it hides everything the modal holds, and IsShown
    // reads the same object.
    resultsRoot = dialog.Parent().TakesFocus(kInputDelay).Hidden();
}

void MultiplayerResultsScreenUI::ShowResults(const std::vector<ResultEntry>& entries) {
    if (!resultsRoot) return;
    resultsRoot->SetActive(true);
    Input::SetCursorLocked(false);
    Input::SetCursorVisible(true);

    // An empty list leaves the winner label as it was, because entries[0] would not exist.
    if (!entries.empty()) {
        winnerText->text = fmt::format("🏆 WINNER: <color=#FFD700>{}</color> ({} PTS)",
                                       EscapeMarkup(entries[0].playerName), Points(entries[0].driftScore));
    }
    // The pointer refers into `entries` and is used only within this call. It stays null when no
    // entry is local.
    const auto found = std::ranges::find_if(entries, &ResultEntry::isLocalPlayer);
    const ResultEntry* local = found == entries.end() ? nullptr : &*found;
    // The loop runs over a copy of the child list, so changes to the list while rows are switched
    // off cannot upset the iteration.
    for (SceneObject* row : std::vector(rowsContainer->Children())) row->SetActive(false);
    rowsContainer->DestroyChildren();
    // The address difference is the entry's index, so indices 0 to 6 get a row, and the second
    // test adds the local player's entry if it lies further down. Both tests need `entry` to be a
    // reference; a copy would have another address.
    for (const ResultEntry& entry : entries)
        if (&entry - entries.data() < kMostRows || &entry == local) CreateResultRow(Node(*rowsContainer), entry);

    localPlayerSummaryText->text = Summary(local);
    // Uses the same host test as HandleReturnToMainMenu, so the label tells what the button will
    // do.
    returnButtonText->text =
        Network::HostElectionManager::IsCurrentLocalPlayerHost() ? "RETURN PARTY TO LOBBY" : "RETURN TO MAIN MENU";
}

}  // namespace gravlin::TavrimoIntegration::UI
