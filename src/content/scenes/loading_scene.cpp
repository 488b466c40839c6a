/*
 * Builds the loading screen out of theme nodes: backdrop, optional flyer, titles and progress
 * footer. The texts start empty; their nodes and the bar are stored in the LoadingScreenManager on
 * the screen's own object, which is how the manager reaches them.
 */
#include "content/scenes/scene_builders.h"
#include "frontend/loading/loading_screen_manager.h"
#include "game_state/scene_names.h"
#include "game_state/scene_transition_payload.h"
#include "game_state/theme/theme.h"
#include "platform/ui/widgets/slider.h"

namespace gravlin {
namespace {

using theme::Node;

void AddBackdrop(Node screen) {
    screen.Swatch(theme::kInk).Gradient(theme::kInk, Color::Hex(0x2A1410)).Stretch();
    // From stripe to stripe the bar gets thinner, fainter and farther from the right edge: widths
    // 150, 105 and 60, opacities 0.85, 0.55 and 0.25, offsets 300, 510 and 720. A fourth stripe
    // would come out with an alpha below zero.
    for (int stripe = 0; stripe < 3; ++stripe)
        screen.Swatch(theme::kAccent.WithAlpha(0.85f - 0.3f * stripe))
            .Size(150 - 45 * stripe, 2400)
            .Pin(Anchor::Right, {-300.0f - 210 * stripe, 0})
            .Turn(14);
}

}  // namespace

void BuildLoadingScene() {
    AddProcessServices();
    const Node screen = theme::Screen("LoadingScreen");
    auto& loader = screen.Object().Add<LoadingScreenManager>();
    loader.fallbackTargetSceneName = kMainMenuScene;

    AddBackdrop(screen);
    // The event's flyer hangs like a poster; with no flyer the frame is left out.
    if (SceneTransitionPayload::Current().BackgroundArt)
        loader.backgroundImage =
            screen.Art({}).Size(600, 800).Pin(Anchor::Right, {-150, -30}).Turn(3).Glow(kBlack.WithAlpha(0.6f), 50);

    screen.Heading("Gravlin", 44).Ink(theme::kAccent).Pin(Anchor::TopLeft, {110, 80});
    const Node titles = screen.Column("Titles").Width(940).Pin(Anchor::Left, {110, -40});
    loader.eventNameText = titles.Heading("", theme::kTitleSize);
    loader.vehicleNameText = titles.Heading("", 40).Ink(theme::kGold);
    loader.tipText = titles.Text("", 30).Muted();

    const Node footer = screen.Column("Progress").Width(940).Gap(6).Pin(Anchor::BottomLeft, {110, -110});
    loader.loadingStatusText = footer.Caption("");
    loader.progressSlider = footer.ProgressBar("LoadingProgress");
}

}  // namespace gravlin
