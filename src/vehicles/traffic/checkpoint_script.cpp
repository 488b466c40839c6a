/*
 * Steers a traffic car from one checkpoint to the next. The trigger passes on arriving cars, and
 * Reached sets the limit and then picks the next target, along the taxi's route or at random.
 */
#include "vehicles/traffic/checkpoint_script.h"

#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "vehicles/traffic/car_ai_controller.h"
#include "vehicles/traffic/taxi_script.h"

namespace gravlin {

void CheckpointScript::OnCreate() {
    std::erase_if(nextCheckpoints, [](const Ref<SceneObject>& next) { return !next; });
}

void CheckpointScript::OnTriggerEnter(Collider& other) {
    CarAIController* car = other.Object().Get<CarAIController>();
    // A car that crosses this trigger on its way to another checkpoint is ignored.
    if (car && car->nextCheckpoint.Get() == &Object()) Reached(*car);
}

void CheckpointScript::Reached(CarAIController& car) const {
    if (speedLimit != -1) car.speedLimit = speedLimit;
    if (car.taxiMode) {
        const TaxiScript* taxi = car.Object().Get<TaxiScript>();
        if (!taxi) return;
        // A taxi that has no route yet drives on like any other car.
        if (!taxi->bestRoute.empty()) {
            if (taxi->bestRoute.back().Get() == &Object()) {
                // The target stays as it is; the zero limit is what StopScript then hands on as
                // the car's speed.
                car.speedLimit = 0;
                return;
            }
            car.nextCheckpoint = taxi->NextOnRoute(Object());
            return;
        }
    }
    std::vector<SceneObject*> choices;
    for (const Ref<SceneObject>& next : nextCheckpoints)
        if (next) choices.push_back(next);
    // With no way onward the car keeps its present target.
    if (!choices.empty()) car.nextCheckpoint = Random::Shared().Pick(choices);
}

}  // namespace gravlin
