#include <benchmark/benchmark.h>

#include <ctime>

#include "gameplay/cinematics/clip_recorder.h"
#include "gameplay/crowd/arena_dynamic_crowd_scaler.h"
#include "platform/render/graphics.h"
#include "platform/render/quality.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "playtest/harness/playtest.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"

namespace gravlin {
namespace {

constexpr int kLow = 0, kMedium = 1;
/// Long enough for the drift to sweep the view along the stands.
constexpr int kMeasuredFrames = 240;

constexpr const char* kNightEvent = "neon_tarmac_night_reign";
const Pose kDriftStart{{-30, 0.1f, -10}, {}};

struct Setting {
    int quality = kMedium;
    bool drawn = true;
    bool recording = false;
    const char* event = "borrowdale_main_gate";
};

/// Of all threads, ms.
double CpuTime() {
    return std::clock() * 1000.0 / CLOCKS_PER_SEC;
}

std::vector<SceneObject*> SpectatorClusters() {
    return Scene::FindAllTagged(ArenaDynamicCrowdScaler().clusterTag, Inactive::Include);
}

void StartDrifting(Playtest& game, Setting setting) {
    Preferences::SetText(keys::kActiveEventId, setting.event);
    game.LaunchInto(kArenaScene);
    Quality::SetLevel(setting.quality);
    VehicleController& car = *VehicleSpawnManager::Instance()->SpawnedVehicle();
    Expect(game.RunUntil([&] { return car.isActive; }, 20), "the run to start");
    for (SceneObject* cluster : SpectatorClusters()) cluster->SetActive(true);
    car.Object().SetPose(kDriftStart);
    for (const Key key : {Key::W, Key::D, Key::LeftShift}) game.hands.Hold(key);
    game.RunFor(4);
    if (setting.recording) game.hands.Press(Key::BackQuote);
}

/// A whole frame of the real arena at 1280 by 720, while drifting before a full crowd.
void Frame(benchmark::State& state, Setting setting) {
    Playtest game;
    StartDrifting(game, setting);
    const auto playFrame = [&] {
        game.RunFrames();
        if (!setting.drawn) return;
        game.Draw();
        Graphics::Current()->Finish();
    };
    for (int warmUp = 0; warmUp < 10; ++warmUp) playFrame();

    double drifting = 0, triangles = 0, drawCalls = 0;
    const double start = CpuTime();
    for (auto _ : state) {
        playFrame();
        drifting += VehicleSpawnManager::Instance()->SpawnedVehicle()->isDrifting;
        triangles += Graphics::Current()->Stats().triangles;
        drawCalls += Graphics::Current()->Stats().drawCalls;
    }
    const auto perFrame = [](double total) { return benchmark::Counter(total, benchmark::Counter::kAvgIterations); };
    state.counters = {{"cpu_ms", perFrame(CpuTime() - start)},
                      {"drifting", perFrame(drifting)},
                      {"triangles", perFrame(triangles)},
                      {"draw_calls", perFrame(drawCalls)}};
    if (drifting == 0) state.SkipWithError("the car did not drift");
    if (setting.recording && ClipRecorder::Instance()->BufferedFrames() == 0)
        state.SkipWithError("nothing was recorded");
}

BENCHMARK_CAPTURE(Frame, Low, {.quality = kLow})->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, Medium, {})->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);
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
