#include "content/screens/run_screens.h"
#include "content/screens/shared_plates.h"
#include "game_state/quilmar_event_flyer.h"
#include "game_state/settings/game_settings_manager.h"
#include "game_state/theme/theme.h"
#include "gameplay/run/time_attack_manager.h"
#include "gameplay/run/time_attack_start_sequence.h"
#include "gameplay/scoring/drift_score_manager.h"
#include "gameplay/scoring/drift_score_pulse.h"
#include "platform/core/text.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"

namespace gravlin {
namespace {

using theme::Node;

constexpr int kHudOrder = 5;
/// In front of the screens that close a run, online results among them, and behind the settings.
constexpr int kRunOverOrder = 110;
constexpr float kEdge = 28;
constexpr float kSplitClockWidth = 200;

struct ScoreCard {
    Node score;
    Node multiplier;
    Node footnote;
};

ScoreCard AddScoreCard(Node view, float width, Vec2 offset) {
    const Node plate = view.Plate("Score").Width(width).Pin(Anchor::TopLeft, offset);
    plate.Swatch(theme::kAccent)
        .Gradient(theme::kAccent, theme::kAccentLight)
        .Slant(0.6f)
        .Size(96, 6)
        .Pin(Anchor::TopLeft, {26, -2});
    const Node score = plate.Number("", 58);
    const Node row = plate.Row().Align(Anchor::Left);
    const Node multiplier = row.Row("Multiplier").Pad(16, 3).Fill(theme::kAccent).Slant().Round(4).Number("", 32);
    row.Spacer();
    return {score, multiplier, row.Text("", 22).Bold().Muted().OneLine()};
}

/// In split screen each view keeps its speedometer to the outer edge of the screen (`side` -1 is the left): the middle
/// belongs to the lines that both players read, such as the music and the narration.
Node AddSpeedometer(Node view, int side) {
    const bool split = IsSplitScreenSession();
    // On a touch screen the corner belongs to the pedals; split screen has none.
    const bool beside = Input::HasTouchScreen() && !split;
    const bool left = split && side < 0;
    const Vec2 place = beside ? Anchor::Right : left ? Anchor::BottomLeft : Anchor::BottomRight;
    const Vec2 offset{left ? kEdge : -kEdge, beside ? 0 : -kEdge};
    return view.Plate("Speed").Width(310).Pin(place, offset).Number("0 km/h", 54).Centered();
}

PlateAndText AddClockPlate(Node parent, float width, Vec2 anchor, Vec2 offset) {
    const Node plate = parent.Plate("Clock").Width(width).Pin(anchor, offset);
    const Node time = plate.Number("", 68).Centered();
    plate.Caption("★ " + FormatGrouped(ActiveEvent::TargetScore()))
        .Ink(theme::kGold)
        .OneLine(Overflow::Shrink)
        .Centered();
    return {plate, time};
}

/// Over the middle of one screen. A split screen has one in each half, beside the bar between the views, which cuts
/// through neither.
void AddClock(Node screen, Node player1, Node player2, DriftScoreManager& scorer) {
    scorer.urgentTimeColor = theme::kBad;
    if (!IsSplitScreenSession()) {
        scorer.timerText = AddClockPlate(screen, 250, Anchor::Top, {0, kEdge}).text;
        return;
    }
    const PlateAndText clock = AddClockPlate(player1, kSplitClockWidth, Anchor::TopRight, {-kEdge, kEdge});
    scorer.timerText = clock.text;
    auto& shared = screen.Object().Add<SharedPlate>();
    shared.original = clock.plate;
    shared.copy = AddClockPlate(player2, kSplitClockWidth, Anchor::TopLeft, {kEdge, kEdge}).plate;
}

void AddNotification(Node view, DriftScoreManager& scorer) {
    const Node panel = view.Row("Notification").Pad(34, 12).Pin(Anchor::TopLeft, {kEdge + 14, 196}).Slant().Round(6);
    panel.Gradient(theme::kGold, theme::kAccentLight);
    scorer.notificationPanel = panel;
    scorer.notificationText = panel.Number("", 32).Ink(theme::kInk).Centered();
}

Node AddPlayer2(Node screen, DriftScoreManager& scorer) {
    const Node view = screen.Box("Player2").Span({0.5f, 0}, {1, 1});
    // After the clock, which keeps to the bar.
    const ScoreCard card = AddScoreCard(view, 500, {2 * kEdge + kSplitClockWidth, kEdge});
    scorer.player2HudRoot = view;
    scorer.player2DriftScoreText = card.score;
    scorer.player2MultiplierText = card.multiplier;
    scorer.player2SpeedometerText = AddSpeedometer(view, 1);
    return view;
}

}  // namespace

void AddDriftHud(DriftScoreManager& scorer) {
    const Node screen = theme::Screen("DriftHud", kHudOrder);
    const Node view = screen.Box("Player1").Span({0, 0}, {IsSplitScreenSession() ? 0.5f : 1, 1});
    const ScoreCard card = AddScoreCard(view, 460, {kEdge, kEdge});
    card.score.Object().Add<DriftScorePulse>().driftColor = theme::kGold;
    scorer.currentDriftScoreText = card.score;
    scorer.multiplierText = card.multiplier;
    scorer.totalScoreText = card.footnote;
    scorer.speedometerText = AddSpeedometer(view, -1);
    scorer.speedHighColor = theme::kAccent;
    AddNotification(view, scorer);
    AddClock(screen, view, AddPlayer2(screen, scorer), scorer);

    if (TimeAttackManager* run = TimeAttackManager::Instance())
        run->OnRunEnded.Subscribe(&screen.Object(), [screen] {
            // The run-end screen has the scores now; an unlock toast may still come. It takes the clock's place, above
            // the panels that open in the middle of the screen, and in front of them.
            for (const char* plate : {"Score", "Speed", "Clock", "Player2"})
                screen.Object().FindDescendant(plate)->SetActive(false);
            Node(*screen.Object().FindDescendant("Notification")).Pin(Anchor::Top, {0, kEdge});
            screen.Get<Canvas>().sortOrder = kRunOverOrder;
        });
}

void AddCountdownScreen(TimeAttackStartSequence& start) {
    const Node screen = theme::Screen("Countdown", kHudOrder);
    start.countdownText = AddSharedPlate(screen, [](Node half) {
                              const Node count = half.Number("", 230).Pin(Anchor::Center, {0, -190});
                              return PlateAndText{count.Centered().Shadowed().Hidden(), count};
                          }).text;
}

}  // namespace gravlin
