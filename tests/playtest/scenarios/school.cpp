/*
 * Plays the driving school from end to end with simulated keys: five ways to fail, then all seven
 * lessons in order, then the blue paper after a restart and a racing car in the arena. Learner
 * turns a lesson's planned route into key presses, while the lesson manager's state tells the
 * helpers when to go on. Each failed lesson must end on the main menu, because the next one is
 * opened from there.
 */
#include "content/school/school_plan.h"
#include "driving_school/detectors/learner_car.h"
#include "driving_school/entry/blue_paper_unlock.h"
#include "driving_school/lessons/driving_school_lesson_manager.h"
#include "driving_school/volumes/stop_box.h"
#include "game_state/music/global_soundtrack_manager.h"
#include "game_state/scene_names.h"
#include "platform/audio/audio_source.h"
#include "platform/core/text.h"
#include "platform/scene/scene.h"
#include "platform/scene/scenes.h"
#include "playtest/harness/playtest.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"

namespace gravlin {
namespace {

using namespace DrivingSchool;

// Looks the manager up afresh on each call, so that no reference outlives a change of scene. There
// must be one in the scene.
DrivingSchoolLessonManager& Manager() {
    return *Scene::Find<DrivingSchoolLessonManager>();
}
bool IsDriving() {
    return Manager().State() == LessonState::InProgress;
}

/// Boxes where the learner stops well away from the middle, still wholly inside: how far past it, in metres.
const std::map<std::string, float, std::less<>> kStopsPastTheMiddle{{"first_box", 2.9f}, {"parking_bay", 2.85f}};

/// Follows the painted arrows with nothing but on/off keys.
class Learner {
public:
    explicit Learner(Playtest& game) : game(game) {}

    // Sets all five keys every time, so nothing stays held from an earlier call, and zeros let go
    // of everything. A steer of -1 is left and 1 is right; a throttle of -1 is reverse.
    void Keys(int steer, int throttle, bool brake) {
        game.hands.Hold(Key::A, steer < 0);
        game.hands.Hold(Key::D, steer > 0);
        game.hands.Hold(Key::W, throttle > 0);
        game.hands.Hold(Key::S, throttle < 0);
        game.hands.Hold(Key::Space, brake);
    }

    void Hold(int steer, int throttle, double seconds) {
        Keys(steer, throttle, false);
        // The result is dropped on purpose: the keys are released when the lesson ends or the time
        // is up, whichever comes first.
        game.RunUntil([] { return !IsDriving(); }, seconds);
        Keys(0, 0, false);
    }

    // Drives one criterion of the current lesson. The plan and the running lesson are read with
    // the same index, so their criteria must be in the same order.
    void DriveCriterion(size_t index) {
        const school::SchoolPlan& plan = school::TheSchoolPlan();
        const school::LessonPlan& lesson = plan.lessons[Manager().currentLessonIndex];
        const std::vector<Vec2> route = lesson.RouteOf(index, plan.grounds);
        const StopBox* stop = Manager().CurrentLesson()->criteria[index].stopBox;
        const std::string& zone = lesson.criteria[index].zone;
        const auto past = kStopsPastTheMiddle.find(zone);
        const float pastTheMiddle = past == kStopsPastTheMiddle.end() ? 0 : past->second;
        if (pastTheMiddle > 0) {
            // Such a stop counts, so the learner must be told that it does, and not be sent to a spot within the box.
            const std::string& told = Manager().CurrentLesson()->criteria[index].instruction;
            const auto says = [&](std::string_view word) { return ContainsIgnoreCase(told, word); };
            Expect(Hands::Sees(told) && !says("mark") && (says("box") || says("bay")),
                   "the instruction for " + zone + " to say that a stop anywhere in it counts, not \"" + told + "\"");
        }
        // The index of the point that ends the current leg, so a route needs at least two points.
        // It lives outside the lambda to keep its progress from one call to the next.
        size_t leg = 1;
        const auto drive = [&] {
            Follow(route, leg, lesson.criteria[index].reversing ? -1 : 1, stop, pastTheMiddle,
                   lesson.lesson.timeLimitSeconds > 0 ? 7 : 2.2f);
            // Also true when the lesson is over, since passing the last criterion ends it. A
            // failed lesson gets through here too, and is caught by the caller's check of the
            // state.
            return !IsDriving() || Manager().LastResults()[index].Passed;
        };
        Expect(game.RunUntil(drive, 60), "to reach " + zone);
        Keys(0, 0, false);
        if (pastTheMiddle > 0) {
            const Vec3 place = stop->Object().PointToLocal(Manager().playerVehicle->Object().Position());
            fmt::print("stopped {:.2f} m from the middle of {}\n", place.z, zone);
            // The aim is 2.9 or 2.85 m, which leaves the learner about 0.65 m to stop short and
            // still prove the point.
            Expect(std::abs(place.z) > 2.2f, "the stop in " + zone + " to count far from the middle of the box");
            game.Shot("off-centre-" + zone);
        }
    }

private:
    // Steers towards a point a little ahead on the route and sets the speed by what is left of it.
    // Works for one moment only and must be called again and again.
    void Follow(const std::vector<Vec2>& route, size_t& leg, int direction, bool stops, float pastTheMiddle,
                float pace) {
        const VehicleController& car = *Manager().playerVehicle;
        const Vec2 place{car.Object().Position().x, car.Object().Position().z};
        const auto along = [&] { return glm::dot(place - route[leg - 1], Normalized(route[leg] - route[leg - 1])); };
        const auto left = [&] { return Distance(route[leg - 1], route[leg]) - along(); };
        // Positive when the car moves the way it should, in reverse as well.
        const float speed = direction * ForwardSpeed(car);
        // Looks further ahead when faster: 3.5 at a speed of 2. With less than that left the next
        // leg begins, so a corner is taken early and not overshot. The last leg is never left.
        const float lookAhead = 2.6f + 0.45f * std::abs(speed);
        while (leg + 1 < route.size() && left() < lookAhead) ++leg;

        // On the last leg this point may lie beyond the end of the route, which keeps the aim
        // steady up to the stop.
        const Vec2 aim = route[leg - 1] + Normalized(route[leg] - route[leg - 1]) * (along() + lookAhead);
        // In reverse the angle is taken from the tail, as that end leads.
        const float error =
            SignedAngle(Flat(car.Object().Forward()) * float(direction), {aim.x - place.x, 0, aim.y - place.y}, kUp);
        // Only the last leg before a stop box has an end to slow down for. With 1 m to go the
        // wanted speed is 1.4, and below half a metre it is 0, which puts the brake on.
        const float toGo = stops && leg + 1 == route.size() ? left() + pastTheMiddle : INFINITY;
        const float wanted = toGo < 0.5f ? 0 : std::min(pace, 0.8f + 0.6f * toGo);
        // Errors under 3 degrees are left alone, so the car does not weave. In reverse the
        // steering is swapped. At a wanted speed of 2.2 the car drives below that, brakes above
        // 2.8 and rolls in between, so the keys do not flicker.
        Keys(std::abs(error) < 3 ? 0 : direction * int(Sign(error)), speed < wanted ? direction : 0,
             wanted == 0 || speed > wanted + 0.6f);
    }

    Playtest& game;
};

void StartDriving(Playtest& game) {
    Expect(
        game.RunUntil(
            [] { return Scene::Find<DrivingSchoolLessonManager>() && Manager().State() == LessonState::Briefing; }, 3),
        "a briefing");
    game.RunFor(1);
    if (Manager().currentLessonIndex == 1) game.Shot("briefing");
    game.hands.Press(Key::Return);
    Expect(IsDriving(), "Return to end the briefing");
}

/// The music that plays once a change of track has faded through: the menu's theme at its level, or a run's track at
/// the run's, under the engine.
void ExpectMusic(Playtest& game, bool menu, const std::string& when) {
    const GlobalSoundtrackManager& soundtrack = *GlobalSoundtrackManager::Instance();
    // The volume has to equal its target exactly, so this holds only once the fade is complete.
    // For a run any track but the menu's theme will do.
    const auto settled = [&] {
        const AudioSource& source = *soundtrack.musicSource;
        return source.IsPlaying() && (source.clip == soundtrack.mainMenuTheme) == menu &&
               source.volume == (menu ? soundtrack.menuVolume : soundtrack.gameplayVolume);
    };
    const std::string music = menu ? "the menu's theme at the menu's level " : "the run's music at the run's level ";
    Expect(game.RunUntil(settled, 5), music + when);
    Expect(Hands::Sees(soundtrack.musicSource->clip->name), "the pill to name the track that plays " + when);
}

void OpenFromMenu(Playtest& game, std::string_view button) {
    game.RunFor(0.5);
    game.hands.Click("Button_Driving School");
    game.RunFor(0.5);
    game.hands.Click(button);
    StartDriving(game);
    ExpectMusic(game, false, "in the lesson");
}

void PassLesson(Playtest& game) {
    const DrivingSchoolLesson& lesson = *Manager().CurrentLesson();
    // Stops early if the lesson ends, so that a failure is reported below and not as a route that
    // could not be driven.
    for (size_t index = 0; index < lesson.criteria.size() && IsDriving(); ++index) {
        Learner(game).DriveCriterion(index);
        if (index > 0) continue;
        game.RunFrames(2);
        Expect(Hands::Sees("PASS"), "the first row to be ticked off in " + lesson.lessonId);
        // Keeps the brake on for the picture if the first criterion is a stop, so that the car
        // stays in its box. The next criterion sets the keys anew.
        Learner(game).Keys(0, 0, lesson.criteria[0].stopBox);
        game.RunFor(1);
        game.Shot(lesson.lessonId);
    }
    game.RunFor(1);
    if (Manager().State() != LessonState::Passed) game.Shot("unexpected");
    Expect(Manager().State() == LessonState::Passed && Manager().Demerits() == 0,
           "a clean pass of " + lesson.lessonId + ", not " + Manager().LastInstantFailReason());
}

/// How a learner gets from a failed lesson back to the menu.
enum class WayOut { RetryAndLeave, RetryAndQuit, BackFromTheResult };

void Fail(Playtest& game, const std::string& lessonId, const std::string& reason, WayOut out,
          const std::function<void(Learner&)>& drive) {
    OpenFromMenu(game, "Lesson_" + lessonId);
    Learner learner(game);
    drive(learner);
    game.RunFor(1);
    // The reason must both be recorded by the manager and be shown to the learner.
    Expect(Manager().LastInstantFailReason() == reason && Hands::Sees(reason),
           reason + ", not " + Manager().LastInstantFailReason());
    game.Shot("fail-" + reason);
    if (out == WayOut::BackFromTheResult) {
        game.hands.Click("Button_Main Menu");
    } else {
        // A retry leads to a new briefing, so driving has to start again before the learner can
        // leave or quit.
        game.hands.Click("Button_Retry");
        StartDriving(game);
        game.RunFor(0.5);
        out == WayOut::RetryAndQuit ? game.hands.Press(Key::Q) : game.hands.Click("Button_Leave");
    }
    game.RunFrames(2);
    Expect(Scenes::ActiveName() == kMainMenuScene, "the menu again after " + reason);
    ExpectMusic(game, true, "after " + reason);
}

void FailEveryWay(Playtest& game) {
    using enum WayOut;
    // The times given to Hold are upper limits, as it lets go as soon as the lesson has failed.
    Fail(game, "cockpit_drill", "DrumHit", RetryAndLeave, [](Learner& learner) { learner.Hold(0, 1, 20); });
    Fail(game, "three_point", "CurbMount", RetryAndLeave, [](Learner& learner) { learner.Hold(-1, 1, 10); });
    Fail(game, "hill_start", "RollbackOverThreshold", RetryAndLeave, [](Learner& learner) {
        // Reaches the hill properly first; with all keys released the car then rolls back.
        learner.DriveCriterion(0);
        learner.Hold(0, 0, 15);
    });
    Fail(game, "three_point", "TooManyMovements", BackFromTheResult, [](Learner& learner) {
        // Four moves by turns: forward for 1.2 s, back for 3.5 s, and the same again.
        for (int move = 0; move < 4; ++move) learner.Hold(0, move % 2 == 0 ? 1 : -1, move % 2 == 0 ? 1.2 : 3.5);
    });
    Fail(game, "mock_test", "TimeExceeded", RetryAndQuit, [](Learner& learner) { learner.Hold(0, 0, 120); });
}

/// Two players race in the arena and go back to the menu, from where one of them goes to school.
void RaceSplitScreenFirst(Playtest& game) {
    game.RunFor(0.5);
    game.hands.Click("Button_2 Players");
    Scenes::Load(kArenaScene);
    game.RunFor(2);
    // Without a second car here, the later check that the school has only one would prove nothing.
    Expect(VehicleSpawnManager::Instance()->SpawnedVehicleP2(), "a split-screen game first");
    Scenes::Load(kMainMenuScene);
    game.RunFrames(2);
}

void Play(Playtest& game) {
    game.Launch();
    RaceSplitScreenFirst(game);
    FailEveryWay(game);

    OpenFromMenu(game, "Button_Next Lesson");
    Expect(!VehicleSpawnManager::Instance()->SpawnedVehicleP2(), "one learner in the school");
    for (int lesson = 0; lesson < 7; ++lesson) {
        if (lesson > 0) StartDriving(game);
        // Starts at 0 even after the failed attempts, none of which may count as a pass.
        Expect(Manager().currentLessonIndex == lesson, "the lessons in order");
        PassLesson(game);
        if (lesson == 6) game.Shot("result");
        // Return on the result opens the next lesson's briefing, and after the last lesson the
        // menu.
        game.hands.Press(Key::Return);
    }
    game.RunFrames(2);
    Expect(Scenes::ActiveName() == kMainMenuScene, "the menu after the last lesson");

    game.Restart();
    game.Launch();
    game.RunFor(0.5);
    game.hands.Click("Button_Driving School");
    game.RunFor(0.5);
    game.Shot("lessons");
    Expect(BluePaperUnlock::Instance()->IsEarned() && Hands::Sees("Blue paper earned"),
           "the blue paper after a restart");

    // Clicked directly, since the list of lessons is already open and OpenFromMenu would start
    // from the main menu.
    game.hands.Click("Button_Next Lesson");
    StartDriving(game);
    // Leaves in the middle of a lesson, so that the check below shows that nothing of the
    // learner's car settings stays with the racing car.
    Scenes::Load(kArenaScene);
    game.RunFrames(2);
    const VehicleController& racer = *Scene::FindTagged("Player")->Get<VehicleController>();
    Expect(racer.burnoutEnabled && racer.driftEnterThreshold < 1 && racer.topSpeed > 100,
           "a racing car in the arena again");
}

const Scenario kScenario("school", Play);

}  // namespace
}  // namespace gravlin
