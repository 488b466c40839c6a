/*
 * Builds the result window for the end of a run and hands its nodes to `RunEndScreenUI`, which
 * holds them from then on. A column is laid out for each of two players, whatever the session: the
 * first goes to the plain fields, the second to the `player2` ones. Scores and verdicts start as
 * empty texts, so nothing here depends on how the run went.
 */
#include "content/screens/run_screens.h"
#include "game_state/scene_names.h"
#include "game_state/settings/game_settings_manager.h"
#include "game_state/theme/theme.h"
#include "gameplay/run/run_end_screen_ui.h"
#include "platform/storage/preferences.h"

namespace gravlin {
namespace {

using theme::Node;

constexpr int kSortOrder = 4;
/// A driver still working the arrow keys or the gamepad as the clock runs out must not dismiss the result.
constexpr float kInputDelay = 0.8f;  ///< s

struct ResultColumn {
    Node root;
    Node score;
    Node stars;
    Node verdict;
    Node target;
};

// The initialisers run in the order written, so the parts are stacked in that order and moving one
// moves it on screen. A width of 0 with `Grow` lets the two columns share the row evenly, however
// long their texts are.
ResultColumn AddResult(Node row, std::string name) {
    const Node column = row.Well(std::move(name)).Down().Pad(30, 30).Width(0).Grow();
    return {.root = column,
            .score = column.Number("", 68).Centered(),
            .stars = column.Stars(108),
            .verdict = column.Heading("", 42).Ink(theme::kGold).OneLine(Overflow::Shrink).Centered(),
            .target = column.Caption("").Centered()};
}

}  // namespace

void AddRunEndScreen() {
    const Node canvas = theme::Screen("RunEndScreen", kSortOrder);
    auto& screen = canvas.Object().Add<RunEndScreenUI>();
    screen.mainMenuSceneName = kMainMenuScene;
    screen.starFilled = theme::StarFilled();
    screen.starEmpty = theme::StarEmpty();

    const Node window = canvas.Modal("RunEndPanel").Width(IsSplitScreenSession() ? 1160 : 760).Gap(24);
    // The modal's parent is handed over rather than the window, so that whatever surrounds the
    // window comes and goes with it.
    screen.endScreenPanel = window.Parent().TakesFocus(kInputDelay);
    window.Heading(Preferences::GetText(keys::kActiveEventName, "Time up"), 40).OneLine(Overflow::Shrink).Centered();

    const Node results = window.Row("Results");
    const ResultColumn one = AddResult(results, "Player1Result");
    screen.finalScoreText = one.score;
    screen.starImages = one.stars.All<Picture>();
    screen.performanceLabelText = one.verdict;
    screen.targetScoreText = one.target;

    const ResultColumn two = AddResult(results, "Player2Result");
    // The root gives the component a hold on the whole second column, not just on its parts.
    screen.player2EndScreenRoot = two.root;
    screen.player2FinalScoreText = two.score;
    screen.player2StarImages = two.stars.All<Picture>();
    screen.player2PerformanceLabelText = two.verdict;
    screen.player2TargetScoreText = two.target;

    const Node buttons = window.Row("Buttons");
    screen.exitButton = buttons.Button("Main Menu").Grow();
    screen.restartButton = buttons.Button("Restart").Primary().Grow().FocusFirst();
}

}  // namespace gravlin
