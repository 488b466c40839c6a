#include <benchmark/benchmark.h>

#include "content/traffic/traffic_cars.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "playtest/harness/town_tour.h"
#include "vehicles/traffic/car_ai_controller.h"
#include "vehicles/traffic/checkpoint_script.h"

namespace gravlin {
namespace {

using Clock = std::chrono::steady_clock;

/// Times the physics steps: from before the first component's step to after the solver and the routines that wait
/// for it.
class StepTimer : public Component {
public:
    std::vector<double> seconds;

private:
    int ExecutionOrder() const override { return std::numeric_limits<int>::min(); }
    void OnStart() override { StartRoutine(AfterEachStep()); }
    void OnPhysicsStep() override { begun = Clock::now(); }

    Routine AfterEachStep() {
        while (true) {
            co_await NextPhysicsStep();
            seconds.push_back(std::chrono::duration<double>(Clock::now() - begun).count());
        }
    }

    Clock::time_point begun = Clock::now();
};

/// Traffic cars at checkpoints spread over the lanes, heading for the next one, until there are `total`.
void FillLanes(int total) {
    std::vector<CheckpointScript*> lanes;
    for (CheckpointScript* gate : Scene::FindAll<CheckpointScript>())
        if (gate->Object().name.starts_with("Lane_") && gate->nextCheckpoints.size() == 1) lanes.push_back(gate);
    const std::vector<ObjectTemplate> cars = traffic::TrafficCars();
    const int missing = total - static_cast<int>(Scene::FindAll<CarAIController>().size());
    for (int i = 0; i < missing && !lanes.empty(); ++i) {
        CheckpointScript& gate = *lanes[(i * 37) % lanes.size()];
        SceneObject& car = Scene::Instantiate(cars[i % cars.size()], gate.Object().WorldPose());
        car.Get<CarAIController>()->nextCheckpoint = gate.nextCheckpoints.front();
    }
}

/// One physics step of a street event with fifty traffic cars on its streets, the taxi among them, and the rivals.
void TrafficCars(benchmark::State& state) {
    constexpr int kCars = 50;
    Playtest game;
    TownTour tour(game);
    game.frameSeconds = Time::kPhysicsStep;
    game.RunFor(12);  // the spawners are done
    FillLanes(kCars);
    game.RunFor(5);
    const int cars = static_cast<int>(Scene::FindAll<CarAIController>().size());
    if (cars < kCars) return state.SkipWithError("too few cars on the streets");

    auto& timer = Scene::CreateWith<StepTimer>("StepTimer");
    game.RunFrames(2);
    double worst = 0;
    for (auto _ : state) {
        timer.seconds.clear();
        game.RunFrames();
        if (timer.seconds.size() != 1) return state.SkipWithError("a frame without exactly one physics step");
        worst = std::max(worst, timer.seconds.front());
        state.SetIterationTime(timer.seconds.front());
    }
    state.counters = {{"cars", cars}, {"worst_ms", worst * 1000}};
}

BENCHMARK(TrafficCars)->Name("Traffic/Cars/50")->UseManualTime()->Iterations(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gravlin
