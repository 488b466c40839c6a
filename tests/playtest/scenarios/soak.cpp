#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>

#include "content/school/school_plan.h"
#include "driving_school/lessons/driving_school_lesson_manager.h"
#include "game_state/preference_keys.h"
#include "game_state/quilmar_event_flyer.h"
#include "game_state/scene_names.h"
#include "platform/core/event.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "playtest/harness/playtest.h"

namespace gravlin {
namespace {

constexpr int kLaps = 50;
constexpr int kWarmUpLaps = 1;
constexpr float kRunSeconds = 8;  ///< each timed run is cut short: how long it lasts adds nothing to what it leaks

/// How far the game may drift from where it stood after the warm-up lap. Objects and subscriptions come back to the
/// same count in the same menu, so any growth is a leak. Memory settles over the first ten laps or so, as the
/// database's page cache and the allocator's free lists fill: less than 1 MiB of resident set and 0.25 MiB of heap
/// in fifty laps. The limits are four times that, so a heap that keeps some 20 KiB a lap more fails.
constexpr size_t kObjectTolerance = 0;
constexpr int kSubscriptionTolerance = 0;
constexpr double kResidentToleranceMiB = 4;
constexpr double kHeapToleranceMiB = 1;

/// The address sanitizer keeps freed memory in quarantine and brings its own allocator, so there only the counts
/// are watched.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kWatchesMemory = false;
#else
constexpr bool kWatchesMemory = true;
#endif

struct Footprint {
    size_t objects = 0;
    int subscriptions = 0;
    double residentMiB = 0;
    double heapMiB = 0;  ///< what the allocator has handed out, to tell a leak from a scattered heap
};

/// Measured in the settled main menu, with the allocator's free pages handed back first.
Footprint Measure(Playtest& game) {
    game.RunFor(1);
    malloc_trim(0);
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    const struct mallinfo2 heap = mallinfo2();
    return {.objects = Scene::ObjectCount(),
            .subscriptions = EventBase::SubscriptionCount(),
            .residentMiB = residentPages * double(sysconf(_SC_PAGESIZE)) / (1 << 20),
            .heapMiB = double(heap.uordblks + heap.hblkhd) / (1 << 20)};
}

/// Seeded, so that a failing lap plays the same way again.
class RandomHands {
public:
    explicit RandomHands(Playtest& game) : game(game) {}

    /// Wheels, pedals and handbrake on keys and a gamepad, changed every few tenths of a second.
    void Drive(double seconds) {
        constexpr Key kDriving[] = {Key::W, Key::A, Key::S, Key::D, Key::Space};
        for (double left = seconds; left > 0;) {
            for (const Key key : kDriving) game.hands.Hold(key, Chance(0.3));
            game.hands.Push(GamepadAxis::LeftX, Between(-1, 1));
            game.hands.Push(GamepadAxis::LeftY, Between(-0.5f, 1));
            const double hold = Between(0.1f, 0.6f);
            game.RunFor(hold);
            left -= hold;
        }
        for (const Key key : kDriving) game.hands.Hold(key, false);
        game.hands.Push(GamepadAxis::LeftX, 0);
        game.hands.Push(GamepadAxis::LeftY, 0);
    }

    /// Wanders the menu's focus and pointer without choosing anything.
    void Browse() {
        constexpr Key kMoves[] = {Key::UpArrow, Key::DownArrow, Key::LeftArrow, Key::RightArrow};
        for (int move = int(Between(2, 8)); move > 0; --move) {
            Chance(0.5) ? game.hands.Press(kMoves[Pick(std::size(kMoves))])
                        : game.hands.Point({Between(0, 1280), Between(0, 720)});
            game.RunFor(Between(0.05f, 0.3f));
        }
    }

    size_t Pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); }

private:
    bool Chance(double odds) { return std::bernoulli_distribution(odds)(random); }
    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }

    Playtest& game;
    std::mt19937 random{20261229};
};

/// Pictures of the first lap only, to show what it played.
void Picture(Playtest& game, int lap, std::string_view name) {
    if (lap == 1) game.Shot(name);
}

void BackToTheMenuAfterTheRun(Playtest& game, int lap) {
    game.AwaitRunEnd();
    Picture(game, lap, Scene::FindNamed("World_shumba_township") ? "town-end" : "arena-end");
    game.hands.Click("Button_Main Menu");
    game.AwaitScene(kMainMenuScene);
    if (Hands::Sees("UnlockPopup")) game.hands.Click("Button_Nice!");
}

void TimedRunInTheArena(Playtest& game, RandomHands& hands, int lap) {
    game.hands.Click("Button_Play");
    game.RunFor(0.5);
    game.hands.Click("Flyer_borrowdale_main_gate");
    game.RunFor(1);
    Preferences::SetFloat(keys::kActiveEventTimeLimit, kRunSeconds);
    game.hands.Click("Button_Confirm");
    game.AwaitScene(kArenaScene);
    hands.Drive(kRunSeconds / 2);
    Picture(game, lap, "arena");
    hands.Drive(kRunSeconds / 2 + 4);
    BackToTheMenuAfterTheRun(game, lap);
}

/// The town's event is further down the flyers than a new player has unlocked, so it is chosen as the flyer would.
void StreetEventInTheTown(Playtest& game, RandomHands& hands, int lap) {
    const auto flyer = Resources::Load<QuilmarEventFlyer>("Events/shumba_street_gp");
    Expect(bool(flyer), "the street event's flyer");
    ActiveEvent::Store(*flyer);
    Preferences::SetFloat(keys::kActiveEventTimeLimit, kRunSeconds);
    Scenes::Load(kArenaScene);
    game.AwaitScene(kArenaScene);
    Expect(Scene::FindNamed("World_shumba_township"), "the town to stand");
    hands.Drive(kRunSeconds / 2);
    Picture(game, lap, "town");
    hands.Drive(kRunSeconds / 2 + 4);
    BackToTheMenuAfterTheRun(game, lap);
}

void LessonInTheSchool(Playtest& game, RandomHands& hands, int lap) {
    const auto& lessons = school::TheSchoolPlan().lessons;
    const std::string lesson = lessons[hands.Pick(lessons.size())].lesson.lessonId;
    game.hands.Click("Button_Driving School");
    game.RunFor(0.5);
    game.hands.Click("Lesson_" + lesson);
    const auto state = [] {
        const auto* manager = Scene::Find<DrivingSchool::DrivingSchoolLessonManager>();
        return manager ? manager->State() : DrivingSchool::LessonState::Idle;
    };
    Expect(game.RunUntil([&] { return state() == DrivingSchool::LessonState::Briefing; }, 10),
           "the briefing of " + lesson);
    game.RunFor(1);
    game.hands.Press(Key::Return);
    Expect(state() == DrivingSchool::LessonState::InProgress, "Return to end the briefing of " + lesson);
    hands.Drive(4);
    Picture(game, lap, "school");
    if (state() == DrivingSchool::LessonState::InProgress) {
        game.hands.Press(Key::Q);
    } else {
        game.RunFor(1);
        game.hands.Click("Button_Main Menu");
    }
    game.AwaitScene(kMainMenuScene);
}

std::string Describe(const Footprint& footprint) {
    return fmt::format("{} objects, {} subscriptions, {:.1f} MiB resident, {:.1f} MiB in the heap", footprint.objects,
                       footprint.subscriptions, footprint.residentMiB, footprint.heapMiB);
}

/// Round the menu, a timed run, a street event and a lesson, again and again; nothing may pile up.
void Play(Playtest& game) {
    const auto started = std::chrono::steady_clock::now();
    game.Launch();
    game.AwaitScene(kMainMenuScene);
    if (Hands::Sees("UnlockPopup")) game.hands.Click("Button_Nice!");
    RandomHands hands(game);
    Footprint level;
    for (int lap = 1; lap <= kLaps; ++lap) {
        hands.Browse();
        TimedRunInTheArena(game, hands, lap);
        hands.Browse();
        StreetEventInTheTown(game, hands, lap);
        hands.Browse();
        LessonInTheSchool(game, hands, lap);

        // The capture keeps every line for the checks above, which would otherwise be the one thing that grows.
        Expect(!game.log.Has("Unhandled error"), fmt::format("no unhandled error in lap {}", lap));
        game.log.Clear();
        const Footprint now = Measure(game);
        fmt::print("lap {:2}: {}\n", lap, Describe(now));
        std::fflush(stdout);
        if (lap == kWarmUpLaps) level = now;
        if (lap <= kWarmUpLaps) continue;
        const std::string where = fmt::format(" after lap {}: {} against {}", lap, Describe(now), Describe(level));
        Expect(now.objects <= level.objects + kObjectTolerance, "no more scene objects" + where);
        Expect(now.subscriptions <= level.subscriptions + kSubscriptionTolerance, "no more subscriptions" + where);
        if (!kWatchesMemory) continue;
        Expect(now.residentMiB <= level.residentMiB + kResidentToleranceMiB, "a level resident set" + where);
        Expect(now.heapMiB <= level.heapMiB + kHeapToleranceMiB, "a level heap" + where);
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    fmt::print("{} laps in {:.0f} s\n", kLaps, seconds);
}

const Scenario kScenario("soak", Play);

}  // namespace
}  // namespace gravlin
