#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "game_state/scene_names.h"
#include "platform/os/child_process.h"
#include "platform/os/paths.h"
#include "platform/scene/scenes.h"
#include "playtest/harness/playtest.h"

namespace gravlin {
namespace {

double ResidentMebibytes() {
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// A whole process on a fresh profile, from its start past the first menu frame to its end.
void StartMenu(benchmark::State& state) {
    const Command command{.arguments = {Paths::Program() / "gravlin-playtest", "menu-start"},
                          .outputFile = "/dev/null"};
    for (auto _ : state) {
        if (ChildProcess(command).Wait() != 0) return state.SkipWithError("the menu did not open");
    }
}

/// From the loading scene to the arena's first picture, at the default quality. The clock is driven by hand, so the
/// loading scene's least time on screen adds nothing.
void StartArena(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            malloc_trim(0);
            Playtest game;
            game.Launch();
            for (int screen = 0; screen < 3; ++screen) {
                game.Shot("menu");
                game.hands.Press(Key::Return);
            }
            game.Shot("loading");

            state.ResumeTiming();
            if (!game.RunUntil([] { return Scenes::ActiveName() == kArenaScene; }, 10))
                return state.SkipWithError("the arena did not load");
            game.Shot("arena");
            state.PauseTiming();
            state.counters["rss_mib"] = ResidentMebibytes();
        }
        state.ResumeTiming();
    }
}

BENCHMARK(StartMenu)->Name("Start/Menu")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StartArena)->Name("Start/Arena")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gravlin
