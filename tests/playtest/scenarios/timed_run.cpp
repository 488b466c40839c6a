/*
 * Plays three timed drift runs in two events, going through the menus by key and button, and
 * checks after each what the end screen shows and what is stored. Each run goes through
 * DriveWholeRun, which waits out the countdown, drives in the given style until the clock ends and
 * returns the score and stars for the check of the stored bests. The order matters because the
 * bests outlive a run: the linked run must replace the held run's, and the longer event must leave
 * them alone.
 */
#include <fmt/core.h>

#include "game_state/preference_keys.h"
#include "game_state/quilmar_event_flyer.h"
#include "game_state/scene_names.h"
#include "gameplay/progression/drift_king_progression_manager.h"
#include "gameplay/progression/drift_score_storage.h"
#include "gameplay/progression/star_rating.h"
#include "gameplay/run/time_attack_manager.h"
#include "gameplay/run/time_attack_start_sequence.h"
#include "platform/core/text.h"
#include "platform/scene/scene.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"
#include "platform/ui/label.h"
#include "playtest/harness/drift_driver.h"
#include "vehicles/driving/vehicle_controller.h"

namespace gravlin {
namespace {

constexpr const char* kFirstEvent = "borrowdale_main_gate";
constexpr const char* kLongerEvent = "clipping_point_madness";

constexpr DriftStyle kHeldDrift{};
/// Lock flicked the other way every so often, which a skilled driver links into one long drift.
constexpr DriftStyle kLinkedDrift{.linkInterval = 1.6f};

/// What the narrator says of a run, by its stars.
constexpr const char* kRunEndLines[] = {"Come back sharper.", "Come back sharper.", "Respectable.",
                                        "The crowd goes wild."};

// Looks the manager up at each call and keeps no reference, because the arena is loaded anew
// between runs.
const TimeAttackManager& Run() {
    return *TimeAttackManager::Instance();
}

void AwaitArena(Playtest& game) {
    Expect(game.RunUntil([] { return Scenes::ActiveName() == kArenaScene; }, 15), "the arena to load");
}

/// Through the intro and the countdown the car stands and the clock stays full.
void CountDown(Playtest& game, float limit) {
    // The start sequence is looked up once, when shows is called, so the arena must be loaded by
    // then. If there is none, the condition stays false and the wait times out.
    const auto shows = [](const char* text) {
        const auto* start = Scene::Find<TimeAttackStartSequence>();
        return [start, text] { return start && start->countdownText && start->countdownText->text == text; };
    };
    Expect(game.RunUntil(shows("3"), 10), "the countdown");
    Expect(!Run().IsRunning() && !Run().playerVehicle->isActive, "the car to wait for the countdown");
    game.Shot(ActiveEvent::Id() + "-countdown");
    Expect(game.RunUntil(shows("GO!"), 5), "GO!");
    // A limit of 60 s must still show more than 59.9 s when GO! is seen.
    Expect(Run().IsRunning() && Run().TimeRemaining() > limit - 0.1f, "the clock to start at GO!, full");
}

struct Result {
    int score;
    int stars;
};

/// Drives a whole run, and checks what its end shows and stores.
Result DriveWholeRun(Playtest& game, DriftStyle style, float limit) {
    CountDown(game, limit);
    // Read before the drive, so that the difference afterwards covers this run alone.
    const double lifetimeBefore = DriftScoreStorage::TotalScore();
    const double started = Time::Now();
    DriveRun(game, style);
    // Timed from just after GO!: a 60 s run must take between 59.8 and 60.2 s.
    Expect(std::abs(Time::Now() - started - limit) < 0.2, fmt::format("the run to last {} s", limit));
    Expect(game.RunUntil([] { return Hands::Sees("RunEndPanel"); }, 2), "the run-end screen");
    game.RunFor(1);
    game.Shot(fmt::format("{}-{}", ActiveEvent::Id(), style.linkInterval > 0 ? "linked" : "held"));

    const int score = Run().RunScore();
    const int stars = StarRating(score, ActiveEvent::TargetScore());
    fmt::print("{}: {} points, {} stars\n", ActiveEvent::Id(), score, stars);
    Expect(Hands::Sees("FINAL SCORE\n" + FormatGrouped(score)), "the final score on the screen");
    Expect(DriftScoreStorage::TotalScore() - lifetimeBefore >= score, "every point of the run in the lifetime total");
    Expect(DriftKingProgressionManager::Instance()->LastRunScore() == score, "the run to be recorded");
    Expect(!Run().playerVehicle->isActive, "the car to stop at the end");
    // The stars index the four lines, so they must lie between 0 and 3; 2 stars expect
    // "Respectable.", while 0 and 1 share a line.
    Expect(Hands::Sees(kRunEndLines[stars]), "the narrator to sum the run up");
    Expect(Hands::Sees("VEHICLE UNLOCKED"), "each of these runs to unlock a car, and a toast to say so");
    return {score, stars};
}

void ExpectBests(const std::string& eventId, Result best) {
    Expect(Preferences::GetInt(keys::EventBestScore(eventId)) == best.score, "the event's best score to be kept");
    Expect(Preferences::GetInt(keys::EventBestStars(eventId)) == best.stars, "the event's best stars to be kept");
}

void Play(Playtest& game) {
    game.Launch();
    for (const char* screen : {"MainMenuPanel", "EventFlyerSelectionPanel", "VehicleSelectPanel"}) {
        // Each screen must be up before Return is pressed; the three presses lead from the main
        // menu to the arena.
        Expect(game.RunUntil([screen] { return Hands::Sees(screen); }, 3), fmt::format("{}", screen));
        game.hands.Press(Key::Return);
        game.RunFor(0.5);
    }
    AwaitArena(game);
    Expect(ActiveEvent::Id() == kFirstEvent, "the first flyer");

    const Result held = DriveWholeRun(game, kHeldDrift, 60);
    Expect(game.log.Has("[FirstTimeTip] Showing: The crowd is watching. Hold the drift."), "a tip on the first visit");
    Expect(held.stars >= 1, "one held drift to earn a star");
    ExpectBests(kFirstEvent, held);

    game.hands.Press(Key::Return);
    // The arena is still the active scene when Return is pressed. Without waiting for the loading
    // scene first, AwaitArena could return at once with the old run still on the screen.
    Expect(game.RunUntil([] { return Scenes::ActiveName() == kLoadingScene; }, 2), "the restart to load");
    AwaitArena(game);
    const Result linked = DriveWholeRun(game, kLinkedDrift, 60);
    Expect(linked.stars == 3, "linked drifts to earn three stars");
    // Has to hold for the next check to make sense, since a lower score would not be the event's
    // best.
    Expect(linked.score > held.score, "linking to beat holding");
    ExpectBests(kFirstEvent, linked);

    game.hands.Choose("Button_Main Menu");
    Expect(game.RunUntil([] { return Scenes::ActiveName() == kMainMenuScene; }, 15), "the main menu");
    game.RunFor(1);
    // The popup is optional, and it is closed before Play is chosen.
    if (Hands::Sees("UnlockPopup")) game.hands.Choose("Button_Nice!");
    game.hands.Choose("Button_Play");
    game.RunFor(0.5);
    // The third flyer along.
    for (const Key key : {Key::RightArrow, Key::RightArrow, Key::Return}) {
        game.hands.Press(key);
        game.RunFor(0.3);
    }
    Expect(game.RunUntil([] { return Hands::Sees("VehicleSelectPanel"); }, 3), "the showroom");
    game.hands.Press(Key::Return);
    AwaitArena(game);
    Expect(ActiveEvent::Id() == kLongerEvent, "the second event");
    const Result longer = DriveWholeRun(game, kLinkedDrift, 75);
    ExpectBests(kLongerEvent, longer);
    // Checks the first event again, to show that bests are kept per event and that the longer run
    // did not overwrite them.
    ExpectBests(kFirstEvent, linked);
}

const Scenario kScenario("timed-run", Play);

}  // namespace
}  // namespace gravlin
