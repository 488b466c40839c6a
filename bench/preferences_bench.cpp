/*
 * Times saving a changed preference by the wall clock, so that waiting for storage counts too.
 */
#include <benchmark/benchmark.h>

#include "platform/storage/preferences.h"
#include "support/test_engine.h"

namespace gravlin {
namespace {

void PreferencesSave(benchmark::State& state) {
    TestEngine engine;
    double total = 0;
    for (auto _ : state) {
        // The total grows with the passes, giving the save a changed value.
        Preferences::SetFloat("Drift_TotalScore", total += 1.5);
        Preferences::Save();
    }
}
BENCHMARK(PreferencesSave)->Name("Preferences/Save")->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace gravlin
