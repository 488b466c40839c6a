/*
 * Measures a street event twice over: how long it takes to open, and what a frame in it costs.
 * StartTown makes a new game for each iteration and reports a time it takes by hand. FrameTown
 * keeps one game, drives it along a closed route and samples one drawn frame per iteration.
 */
#include <benchmark/benchmark.h>

#include <ctime>

#include "content/town/town.h"
#include "game_state/preference_keys.h"
#include "game_state/scene_names.h"
#include "platform/render/graphics.h"
#include "platform/render/quality.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "playtest/harness/town_tour.h"

namespace gravlin {
namespace {

/// From nothing cached to the first picture of a street event, arena included.
void StartTown(benchmark::State& state) {
    for (auto _ : state) {
        Playtest game;
        Preferences::SetText(keys::kActiveEventId, "shumba_street_gp");
        // Making the game and choosing the event stay outside the reported time, since manual
        // timing counts only what SetIterationTime receives.
        const auto start = std::chrono::steady_clock::now();
        game.LaunchInto(kArenaScene);
        game.Draw();
        Graphics::Current()->Finish();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // Guards against timing an arena that opened without its town.
        if (!Scene::Find<Township>()) return state.SkipWithError("the town was not built");
    }
}

/// Whole frames at Medium and 1280 by 720, spread over a lap of the market block.
void FrameTown(benchmark::State& state) {
    // One iteration plays 19 undrawn frames and a drawn one, so 120 iterations cover 2400 frames
    // of driving and sample 120.
    constexpr int kMedium = 1, kFramesBetween = 19;
    Playtest game;
    TownTour tour(game);
    Quality::SetLevel(kMedium);
    tour.Route({"north_east", "church", "market", "east_gate", "north_east"});
    const auto play = [&](bool drawn) {
        tour.Steer();
        game.RunFrames();
        if (!drawn) return;
        game.Draw();
        Graphics::Current()->Finish();
    };
    for (int warmUp = 0; warmUp < 10; ++warmUp) play(true);

    double cpuMs = 0, triangles = 0;
    for (auto _ : state) {
        // These frames only carry the tour onwards. They count in the library's own time for the
        // iteration, but not in cpu_ms.
        for (int frame = 0; frame < kFramesBetween; ++frame) play(false);
        const std::clock_t start = std::clock();
        play(true);
        cpuMs += (std::clock() - start) * 1000.0 / CLOCKS_PER_SEC;
        triangles += Graphics::Current()->Stats().triangles;
    }
    state.counters = {{"cpu_ms", {cpuMs, benchmark::Counter::kAvgIterations}},
                      {"triangles", {triangles, benchmark::Counter::kAvgIterations}}};
}

BENCHMARK(StartTown)->Name("Start/Town")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FrameTown)->Name("Frame/Town")->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gravlin
