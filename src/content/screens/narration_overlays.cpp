#include "content/screens/run_screens.h"
#include "content/screens/shared_plates.h"
#include "gameplay/narration/first_time_tip_manager.h"
#include "gameplay/narration/story_narrator.h"

namespace gravlin {
namespace {

constexpr int kSortOrder = 60;
/// Canvas units. In half a screen a tip would cover player 1's notifications, which are as high and as far in, and a
/// narration line would touch the speed plates in the bottom corners.
constexpr float kTipDropWhenSplit = 136;
constexpr float kStoryRiseWhenSplit = 30;

}  // namespace

void AddNarrator() {
    const theme::Node screen = theme::Screen("StoryNarrator", kSortOrder);
    const PlateAndText line = AddSharedPlate(screen, [](theme::Node half) {
        const theme::Node plate = half.Plate("StoryPanel").Pad(34, 14).Pin(Anchor::Bottom, {0, -108});
        return PlateAndText{plate, plate.Text("", 30).Bold().Centered()};
    }, {.rise = kStoryRiseWhenSplit});
    auto& narrator = screen.Object().Add<StoryNarrator>();
    narrator.storyPanel = line.plate;
    narrator.storyText = line.text;
}

void AddTips() {
    const theme::Node screen = theme::Screen("FirstTimeTipManager", kSortOrder);
    const PlateAndText tip =
        AddSharedPlate(screen,
                       [](theme::Node half) {
                           const theme::Node plate =
                               half.Plate("TipPanel").Across().Gap(theme::kGap).Centered().Pin(Anchor::Top, {0, 176});
                           plate.Badge("Tip");
                           return PlateAndText{plate, plate.Text("").OneLine()};
                       },
                       {.drop = kTipDropWhenSplit});
    auto& tips = screen.Object().Add<FirstTimeTipManager>();
    tips.tipPanel = tip.plate;
    tips.tipText = tip.text;
}

}  // namespace gravlin
