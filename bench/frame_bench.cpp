/*
 * Measures what a whole game frame costs, with the car drifting in the arena or with the main menu
 * open, under settings that vary quality, event, drawing, recording and windowing. A registered
 * case hands its Setting to Frame, which launches the game, brings it to the wanted state, plays
 * ten frames unmeasured and then the measured ones. Totals gathered in the loop become per-frame
 * counters. A run that did not do what it was meant to measure is marked as an error instead of
 * passing as a cheap frame.
 */
#include <benchmark/benchmark.h>

#include <ctime>

#include "gameplay/cinematics/clip_recorder.h"
#include "gameplay/crowd/arena_dynamic_crowd_scaler.h"
#include "game_state/scene_names.h"
#include "platform/os/window.h"
#include "platform/render/graphics.h"
#include "platform/render/quality.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "playtest/harness/playtest.h"
#include "support/virtual_display.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"

namespace gravlin {
namespace {

constexpr int kLow = 0, kMedium = 1;
/// Long enough for the drift to sweep the view along the stands.
constexpr int kMeasuredFrames = 240;

constexpr const char* kNightEvent = "neon_tarmac_night_reign";
const Pose kDriftStart{{-30, 0.1f, -10}, {}};

// The defaults describe a drawn, off-screen arena frame at medium quality, so a case names only
// what differs. Designated initializers must keep the order in which the fields are declared.
struct Setting {
    int quality = kMedium;
    bool drawn = true;
    bool recording = false;
    /// In a window on a display without a GPU, played as the game's own loop plays it; otherwise drawn off screen.
    bool windowed = false;
    /// In the garage of the main menu instead of drifting in the arena.
    bool menu = false;
    const char* event = "borrowdale_main_gate";
};

/// Of all threads, ms.
double CpuTime() {
    // Two threads busy for 5 ms each add 10 ms here, so the result can exceed the time that passed
    // on the wall clock.
    return std::clock() * 1000.0 / CLOCKS_PER_SEC;
}

std::vector<SceneObject*> SpectatorClusters() {
    // Clusters that are switched off are included, because StartDrifting has to switch them on.
    return Scene::FindAllTagged(ArenaDynamicCrowdScaler().clusterTag, Inactive::Include);
}

void StartDrifting(Playtest& game, Setting setting) {
    // Written before the launch, so that the choice is in place when the arena loads.
    Preferences::SetText(keys::kActiveEventId, setting.event);
    game.LaunchInto(kArenaScene);
    Quality::SetLevel(setting.quality);
    VehicleController& car = *VehicleSpawnManager::Instance()->SpawnedVehicle();
    Expect(game.RunUntil([&] { return car.isActive; }, 20), "the run to start");
    for (SceneObject* cluster : SpectatorClusters()) cluster->SetActive(true);
    car.Object().SetPose(kDriftStart);
    for (const Key key : {Key::W, Key::D, Key::LeftShift}) game.hands.Hold(key);
    // Nothing releases the keys, so they stay down through the measured frames too; this stretch
    // lets the car get into its drift first.
    game.RunFor(4);
    if (setting.recording) game.hands.Press(Key::BackQuote);
}

void OpenMenu(Playtest& game, Setting setting) {
    game.Launch();
    Quality::SetLevel(setting.quality);
    game.AwaitScene(kMainMenuScene);
}

/// A whole frame at 1280 by 720 of the real arena, while drifting before a full crowd, or of the menu's garage.
/// A window's frames are counted as they are shown.
void Frame(benchmark::State& state, Setting setting) {
    // Declared before the game, so it is destroyed after it: a windowed game needs its display for
    // its whole life.
    std::optional<VirtualDisplay> display;
    if (setting.windowed) display.emplace(1280, 720);
    Playtest game({}, setting.windowed ? EngineMode::Windowed : EngineMode::Offscreen);
    setting.menu ? OpenMenu(game, setting) : StartDrifting(game, setting);
    const auto playFrame = [&] {
        if (setting.windowed) return game.PlayFrame();
        game.RunFrames();
        // The Logic case stops here, which leaves its frames with the game's update alone.
        if (!setting.drawn) return;
        game.Draw();
        Graphics::Current()->Finish();
    };
    for (int warmUp = 0; warmUp < 10; ++warmUp) playFrame();

    double drifting = 0, triangles = 0, drawCalls = 0;
    // The count runs on from the warm-up frames, so only the difference from this value belongs to
    // the measurement.
    const int64_t presentedBefore = Window::FramesPresented();
    const double start = CpuTime();
    for (auto _ : state) {
        playFrame();
        // The flag adds 0 or 1, so the average is the share of frames spent drifting: 180 of 240
        // gives 0.75.
        if (!setting.menu) drifting += VehicleSpawnManager::Instance()->SpawnedVehicle()->isDrifting;
        triangles += Graphics::Current()->Stats().triangles;
        drawCalls += Graphics::Current()->Stats().drawCalls;
    }
    const double cpu = CpuTime() - start;
    // The library divides the total by the iterations: 480 ms over 240 frames is reported as 2.
    const auto perFrame = [](double total) { return benchmark::Counter(total, benchmark::Counter::kAvgIterations); };
    state.counters = {{"cpu_ms", perFrame(cpu)},
                      {"triangles", perFrame(triangles)},
                      {"draw_calls", perFrame(drawCalls)}};
    if (!setting.menu) state.counters["drifting"] = perFrame(drifting);
    if (setting.windowed) {
        const int64_t presented = Window::FramesPresented() - presentedBefore;
        state.counters["presented"] = static_cast<double>(presented);
        // Replaces the average over iterations by one over the frames that were shown; with none
        // shown it is 0 rather than a division by zero.
        state.counters["cpu_ms"] = presented > 0 ? cpu / static_cast<double>(presented) : 0;
        // One iteration has to show exactly one frame: 239 shown in 240 iterations is an error.
        if (presented != static_cast<int64_t>(state.iterations())) state.SkipWithError("not every frame was shown");
    }
    if (!setting.menu && drifting == 0) state.SkipWithError("the car did not drift");
    if (setting.recording && ClipRecorder::Instance()->BufferedFrames() == 0)
        state.SkipWithError("nothing was recorded");
}

// A fixed count gives the cases equally many frames, and keeps the library from repeating the
// whole launch to find a count of its own.
BENCHMARK_CAPTURE(Frame, Low, {.quality = kLow})->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, Medium, {})->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, WindowLow, {.quality = kLow, .windowed = true})
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, WindowMedium, {.windowed = true})->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, MenuLow, {.quality = kLow, .menu = true})
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, WindowMenuLow, {.quality = kLow, .windowed = true, .menu = true})
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, Logic, {.drawn = false})->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, Recording, {.recording = true})->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, NightLow, {.quality = kLow, .event = kNightEvent})
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, NightMedium, {.event = kNightEvent})
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gravlin
