#include <fmt/ranges.h>

#include "content/events/event_flyers.h"
#include "game_state/quilmar_event_flyer.h"
#include "game_state/scene_names.h"
#include "gameplay/arena/daynight_system.h"
#include "gameplay/progression/star_rating.h"
#include "gameplay/run/time_attack_manager.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/scenes.h"
#include "playtest/harness/drift_driver.h"

namespace gravlin {
namespace {

/// A skilled driver links drifts, and tries another line when one does not pay.
constexpr DriftStyle kTries[] = {
    {.linkInterval = 1.6f}, {.direction = -1, .linkInterval = 1.6f}, {.direction = -1, .linkInterval = 2.2f}};
constexpr Vec3 kVantage{-108, 30, -36};
constexpr double kBeforePicture = 3.5;  ///< s of driving, when the car is out in the middle of the pitch

/// From high over the starting grid, with the car in the middle of the pitch and the interface over it.
void PictureThePitch(Playtest& game, const std::string& name) {
    SceneObject& view = Scene::Create("OverTheGrid", kVantage);
    view.LookAt({0, 0, 10});
    view.Add<Camera>([](Camera& camera) {
        camera.depth = 50;
        camera.fieldOfView = 62;
    });
    game.Shot(name);
    view.Destroy();
}

/// Drives one whole run of the event, and pictures it the first time.
int Attempt(Playtest& game, const QuilmarEventFlyer& flyer, DriftStyle style, bool pictured) {
    game.log.Clear();
    Expect(Scenes::Load(kArenaScene), "the arena");
    game.RunFrames();
    Expect(game.log.Has("[ArenaGroundVariantSwapper] Applied ground variant for event: '" + flyer.eventId + "'"),
           "a ground for " + flyer.eventId);
    Expect(game.log.Has("[Arena Injector] Spawned layout assets for: " + flyer.eventId),
           "obstacles for " + flyer.eventId);
    Expect(game.log.Has(fmt::format("[DaynightSystem] Event '{}' started at", flyer.eventId)),
           "the hour of " + flyer.eventId);

    DriveRun(game, style, kBeforePicture);
    if (pictured) PictureThePitch(game, flyer.eventId);
    style.runUp = 0;
    DriveRun(game, style);
    const TimeAttackManager& run = *TimeAttackManager::Instance();
    Expect(!run.IsRunning(), "the run to end");
    return run.RunScore();
}

/// Each event in turn with the first car: its own ground, obstacles and hour, and a target that linked drifts reach.
void Play(Playtest& game) {
    game.Launch();
    const auto flyers = AllEventFlyers();
    Expect(flyers.size() == 20, "twenty events");
    std::vector<std::string> missed;
    for (const auto& flyer : flyers) {
        ActiveEvent::Store(*flyer);
        int best = 0;
        for (const DriftStyle& style : kTries) {
            if (best >= flyer->eventTargetScore) break;
            best = std::max(best, Attempt(game, *flyer, style, &style == kTries));
        }
        fmt::print("{:<28} {:>4} s  target {:>6}  best {:>6}  {} stars\n", flyer->eventId, flyer->eventTimeLimit,
                   flyer->eventTargetScore, best, StarRating(best, flyer->eventTargetScore));
        if (best < flyer->eventTargetScore) missed.push_back(flyer->eventId);
    }
    Expect(missed.empty(), "every target to be reached, but not " + fmt::format("{}", fmt::join(missed, ", ")));
}

const Scenario kScenario("every-event", Play);

}  // namespace
}  // namespace gravlin
