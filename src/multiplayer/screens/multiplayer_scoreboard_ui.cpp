/*
 * Shows the running order of a race and refreshes it a few times a second while the panel is
 * visible. OnFrame decides on visibility and timing; RefreshScoreboardData then collects entries
 * from the cars, or from the referee when there are no cars, sorts them and binds them to a pool
 * of rows. The rank is the position after sorting and is not read from the referee. OnCreate must
 * have built the panel first, and OnFrame does nothing without it.
 */
#include "multiplayer/screens/multiplayer_scoreboard_ui.h"

#include "game_state/theme/theme.h"
#include "multiplayer/cars/authoritative_network_vehicle.h"
#include "multiplayer/referee/network_race_director.h"
#include "multiplayer/screens/standings_style.h"
#include "platform/net/replication/net_session.h"
#include "platform/scene/time.h"
#include "platform/ui/text/markup.h"
#include "vehicles/input/game_input.h"

namespace gravlin::TavrimoIntegration::UI {
namespace {

using namespace Network;
using theme::Node;
using EntryData = MultiplayerScoreboardUI::EntryData;

constexpr int kSortOrder = 8;
constexpr Vec2 kPanelOffset{-20, 96};  ///< from the top right corner, clear of the settings gear
constexpr float kPanelWidth = 560;
constexpr float kRowHeight = 44;
constexpr float kRowTextSize = 22;
// Below this many seconds left, the timer turns red.
constexpr float kClosingSeconds = 15;
constexpr Color kOddRow{0.06f, 0.06f, 0.1f, 0.35f};
constexpr Color kEvenRow{0.1f, 0.1f, 0.15f, 0.35f};

// The values are given by position, so their order must match the fields of EntryData.
std::vector<EntryData> EntriesFromCars() {
    std::vector<EntryData> entries;
    for (const AuthoritativeNetworkVehicle* car : Scene::FindAll<AuthoritativeNetworkVehicle>()) {
        std::string name = car->DriverName();
        if (name.empty()) name = car->IsOwner() ? "Player (You)" : fmt::format("Rival_{}", car->OwnerClientId());
        entries.push_back({name, car->DriftScore(), car->BestDriftScore(), car->DriftMultiplier(), car->IsDrifting(),
                           car->IsOwner()});
    }
    return entries;
}

// Used only when the scene has no cars. The multiplier and the drifting flag are not filled here,
// so they keep their defaults of 1 and false.
std::vector<EntryData> EntriesFrom(const NetworkRaceDirector& referee) {
    const ClientId local = NetSession::Current() ? NetSession::Current()->LocalClientId() : kServerClientId;
    std::vector<EntryData> entries;
    for (const auto& [client, driver] : referee.PlayerStates()) {
        entries.push_back({.displayName = driver.playerId.empty() ? fmt::format("Player_{}", client) : driver.playerId,
                           .driftScore = driver.driftScore,
                           .bestDriftScore = driver.bestDriftScore,
                           .isLocalPlayer = client == local});
    }
    return entries;
}

// The countdown and the race have their own texts; every other phase, or no referee, shows the
// event title.
std::string TimerText(const NetworkRaceDirector* referee) {
    if (referee && referee->CurrentPhase() == RacePhase::GridCountdown) return "<color=#FFD700>STARTING...</color>";
    if (!referee || referee->CurrentPhase() != RacePhase::ActiveRacing) return "VIRAR URIRE";
    // Rounded down to whole seconds: 75.9 left reads 01:15. The colour is chosen from the
    // unrounded time, so exactly 15 is still cyan and 14.9, shown as 00:14, is red.
    const int seconds = FloorToInt(referee->TimeRemaining());
    return fmt::format("TIME: <color={}>{:02}:{:02}</color>",
                       referee->TimeRemaining() < kClosingSeconds ? "#FF3B30" : "#00E5FF", seconds / 60, seconds % 60);
}

// The rank must be 1 or more. Ranks 1 to 3 read indices 0 to 2, and everything from 4 on shares
// the grey at index 3.
std::string RankText(int rank) {
    constexpr const char* kInks[] = {"#FFD700", "#C0C0C0", "#CD7F32", "#8E8E93"};
    return fmt::format("<color={}>{}</color>", kInks[std::min(rank, 4) - 1], Ordinal(rank));
}

// The name is escaped before the tags are added, so markup inside a player's name is shown as text
// and cannot restyle the row.
std::string NameText(const EntryData& entry) {
    const std::string name = EscapeMarkup(entry.displayName);
    return (entry.isLocalPlayer ? "<color=#00E5FF>" + name + "</color> <size=70%><color=#FFD700>[YOU]</color></size>"
                                : "<color=#FFFFFF>" + name + "</color>") +
           (entry.isDrifting ? " <size=70%><color=#FF9500>[DRIFT]</color></size>" : "");
}

}  // namespace

void MultiplayerScoreboardUI::OnCreate() {
    // An instance that loses the claim keeps rootPanel null, which turns its OnFrame off.
    if (!ClaimInstance()) return;
    const Node panel =
        theme::Screen(Object(), "MultiplayerScoreboardCanvas", kSortOrder).Plate("MultiplayerScoreboardPanel");
    panel.Pin(Anchor::TopRight, kPanelOffset).Width(kPanelWidth).Pad(14).Gap(10).Fill(theme::kInk.WithAlpha(0.8f));
    const Node header = panel.Row("Header").Pad(10, 0).Align(Anchor::Left);
    header.Heading("DRIFT STANDINGS", 26).Named("Title").Grow();
    timerText =
        header.Text("TIME: 02:00", kRowTextSize).Named("Timer").Rich().Bold().Ink(kLocalInk).Align(Anchor::Right);
    rowsContainer = panel.Column("RowsContainer").Gap(4);
    // Starts hidden, so the first frame in which OnFrame shows it counts as newly shown and fills
    // the rows at once.
    rootPanel = panel.Hidden();
}

void MultiplayerScoreboardUI::OnFrame() {
    if (!rootPanel) return;
    // Tab is read even while the panel is out of play, so the choice is remembered for when it can
    // appear again.
    if (GameInput::GetKeyDown(Key::Tab)) isExpanded = !isExpanded;
    // Taken before SetActive, to tell a panel that has just appeared from one that was already up.
    const bool wasShown = rootPanel->IsActive();
    rootPanel->SetActive(isExpanded && IsInPlay());
    if (!rootPanel->IsActive()) return;
    updateTimer += Time::Delta();
    // At 10 Hz a visible panel refreshes about every 0.1 s. One that has just appeared skips the
    // wait, otherwise it would show old rows for a moment.
    if (wasShown && updateTimer < 1 / refreshRateHz) return;
    updateTimer = 0;
    RefreshScoreboardData();
}

// Needs a listening session, unless single player is allowed, and a race that is not finished. A
// missing referee does not hide the panel.
bool MultiplayerScoreboardUI::IsInPlay() const {
    const NetSession* session = NetSession::Current();
    const NetworkRaceDirector* referee = NetworkRaceDirector::Instance();
    return (showInSinglePlayer || (session && session->IsListening())) &&
           (!referee || referee->CurrentPhase() != RacePhase::Finished);
}

void MultiplayerScoreboardUI::RefreshScoreboardData() {
    const NetworkRaceDirector* referee = NetworkRaceDirector::Instance();
    std::vector<EntryData> entries = EntriesFromCars();
    // The two sources are not mixed: a single car is enough for the referee's list to be ignored.
    if (entries.empty() && referee) entries = EntriesFrom(*referee);
    // Highest drift score first, then highest best drift: (500, 300) goes above (500, 200). Full
    // ties keep their incoming order, so equal drivers are not swapped by the sort itself.
    std::ranges::stable_sort(entries, std::greater(),
                             [](const EntryData& entry) { return std::pair(entry.driftScore, entry.bestDriftScore); });
    timerText->text = TimerText(referee);

    while (activeRows.size() < entries.size()) activeRows.push_back(CreateRow());
    // The pool only grows. With four rows and three entries the fourth is hidden and kept for
    // later, which saves rebuilding rows at each refresh.
    for (size_t i = 0; i < activeRows.size(); ++i) {
        activeRows[i].object->SetActive(i < entries.size());
        if (i < entries.size()) BindRow(activeRows[i], entries[i], static_cast<int>(i) + 1);
    }
}

// Makes an empty row at the end of the container; BindRow fills it. New rows are appended both
// here and in activeRows, so the pool index matches the place on screen.
MultiplayerScoreboardUI::ScoreboardRowView MultiplayerScoreboardUI::CreateRow() const {
    const Node row =
        Node(*rowsContainer).Well("ScoreboardRow").Height(kRowHeight).Pad(10, 2).Gap(8).Round(8).Align(Anchor::Left);
    const auto cell = [&](const char* name) { return row.Text("", kRowTextSize).Named(name).OneLine(); };
    return {.object = row,
            .rankText = cell("Rank").Rich().Bold().Width(50),
            .nameText = cell("Name").Rich().Grow(),
            .scoreText = cell("Score").Bold().Ink(kScoreInk).Width(140).Align(Anchor::Right),
            .multiplierText = cell("Multiplier").Muted().Width(54).Align(Anchor::Right),
            .backgroundImage = row};
}

// Writes every changing part of the row, because a pooled row may have shown another driver at the
// last refresh.
void MultiplayerScoreboardUI::BindRow(const ScoreboardRowView& row, const EntryData& entry, int rank) {
    row.rankText->text = RankText(rank);
    row.nameText->text = NameText(entry);
    row.scoreText->text = Points(entry.driftScore) + " pts";
    row.multiplierText->text = fmt::format("x{:.1f}", entry.multiplier);
    row.backgroundImage->color = entry.isLocalPlayer ? kLocalRow : rank % 2 ? kOddRow : kEvenRow;
}

}  // namespace gravlin::TavrimoIntegration::UI
