#include "content/screens/run_screens.h"
#include "game_state/theme/theme.h"
#include "gameplay/narration/first_time_tip_manager.h"
#include "gameplay/narration/story_narrator.h"

namespace gravlin {
namespace {

constexpr int kSortOrder = 60;

}  // namespace

void AddNarrator() {
    const theme::Node screen = theme::Screen("StoryNarrator", kSortOrder);
    const theme::Node panel = screen.Plate("StoryPanel").Pad(34, 14).Pin(Anchor::Bottom, {0, -108});
    auto& narrator = screen.Object().Add<StoryNarrator>();
    narrator.storyPanel = panel;
    narrator.storyText = panel.Text("", 30).Bold().Centered();
}

void AddTips() {
    const theme::Node screen = theme::Screen("FirstTimeTipManager", kSortOrder);
    const theme::Node panel = screen.Plate("TipPanel").Across().Gap(theme::kGap).Centered().Pin(Anchor::Top, {0, 176});
    panel.Badge("Tip");
    auto& tips = screen.Object().Add<FirstTimeTipManager>();
    tips.tipPanel = panel;
    tips.tipText = panel.Text("").OneLine();
}

}  // namespace gravlin
