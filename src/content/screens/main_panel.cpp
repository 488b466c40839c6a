/*
 * Builds the main menu page: the logo, the column of buttons and a card with the player's rank.
 * Play, the mode buttons, Driving School, Account and Exit are wired here, while Online and
 * Settings are stored in the menu's fields. The choice of mode runs in a circle: a click sets it
 * on the menu, and the menu's OnModeShown event colours the buttons.
 */
#include "content/screens/menu_screens.h"
#include "content/screens/school_screens.h"
#include "frontend/menu/main_menu_manager.h"
#include "gameplay/progression/drift_king_progression_manager.h"
#include "platform/core/text.h"
#include "platform/scene/scene.h"

namespace gravlin {
namespace {

using theme::Node;

constexpr float kMenuLeft = 96;
constexpr float kMenuWidth = 540;

void AddLogo(Node column) {
    const Node logo = column.Column("Logo").Gap(6).Pad({0, 0, 0, 30});
    logo.Heading("Gravlin", 132).OneLine(Overflow::Spill).Get<Label>().style.letterSpacing = -0.02f;
    const Node line = logo.Row().Gap(8);
    // The first entry spells out std::pair so that the list's type can be deduced; the others
    // follow it.
    for (const auto& [color, width] : {std::pair{theme::kAccent, 104}, {theme::kAccentLight, 44}, {theme::kGold, 20}})
        line.Swatch(color).Size(width, 16).Slant(0.5f);
    line.Caption("Spin it. Own the pitch.").Ink(theme::kText).Pad({14, 0, 0, 0});
}

void AddModeChoice(Node column, MainMenuManager& menu) {
    const Node row = column.Row("Mode").Gap(12);
    const Node one =
        row.Button("1 Player").Compact().Grow().OnClick(&menu, [&menu] { menu.SetMultiplayerMode(false); });
    const Node two =
        row.Button("2 Players").Compact().Grow().OnClick(&menu, [&menu] { menu.SetMultiplayerMode(true); });
    // The highlight follows the event and not the click, so it also shows a mode that was set
    // elsewhere. Both buttons are repainted each time, since one must lose the highlight as the
    // other gains it.
    menu.OnModeShown.Subscribe(&row.Object(), [one, two](bool split) {
        (split ? two : one).Fill(theme::kText).Ink(theme::kInk);
        (split ? one : two).Fill(theme::kControl).Ink(theme::kText);
    });
}

// Without a progression manager in the scene there is no card. Its values are read once, as the
// page is built.
void AddRankCard(Node page) {
    const auto* progression = Scene::Find<DriftKingProgressionManager>();
    if (!progression) return;
    const int score = progression->LifetimeScore();
    const Node card = page.Plate("RankCard").Pin(Anchor::TopRight, {-100, 20}).Width(440).Pad(26, 18).Gap(8);
    const Node row = card.Row();
    row.Heading(progression->CurrentRankName(), 30).OneLine(Overflow::Shrink).Grow();
    row.Text(FormatGrouped(score) + " Dx", 26).Face(Font::Display).OneLine(Overflow::Spill).Ink(theme::kGold);

    const int rank = progression->GetCurrentRankIndex();
    // The top rank has no next one: with 5 ranks, index 4 gives 5 >= 5, and the card ends after
    // name and score. The check also guards the index below.
    if (rank + 1 >= progression->TotalRanksCount()) return;
    const RankDefinition& next = progression->ranks[rank + 1];
    // With thresholds of 1000 and 3000 and a score of 1500, the bar runs from 1000 to 3000 and the
    // text gives 1500 Dx to go.
    card.Bar().Get<Picture>().fillAmount = Progress(progression->ranks[rank].minTotalScore, next.minTotalScore, score);
    card.Text(FormatGrouped(next.minTotalScore - score) + " Dx to " + next.rankName, 20).Muted();
}

}  // namespace

void AddMainPanel(Node screen, MainMenuManager& menu) {
    const Node page = screen.Page("MainMenuPanel");
    AddSideShade(page);
    AddRankCard(page);

    const Node column = page.Column("Menu").Pin(Anchor::Left, {kMenuLeft, -10}).Width(kMenuWidth).Entrance({-40, 0});
    AddLogo(column);
    column.Button("Play").Primary().Height(104).TextSize(52).FocusFirst().OnClick(&menu, &MainMenuManager::PlayGame);
    AddModeChoice(column, menu);
    menu.modeIndicatorText = column.Caption("").Pad({4, 0, 0, 18});

    // Made before its button, whose handler keeps a copy of the node. It hangs on the screen,
    // beside this page and not inside it.
    const Node school = AddSchoolPanel(screen);
    column.Button("Driving School").OnClick(&menu, [school] { school.Object().SetActive(true); });
    menu.onlineMultiplayerButton = column.Button("Online");
    menu.settingsButton = column.Button("Settings");
    const Node last = column.Row().Gap(12);
    last.Button("Account").Grow().OnClick(&menu, &MainMenuManager::ToggleAccountPanel);
    // ExitGame is a static function, so it is passed without the ampersand that a member needs.
    last.Button("Exit").Grow().OnClick(&menu, MainMenuManager::ExitGame);
    menu.onlineStatusText = column.Text("", 22).Muted().OneLine().Pad({4, 4, 0, 0});
    menu.mainMenuPanel = page;
}

}  // namespace gravlin
