/*
 * Makes traffic cars from randomly picked templates at this object's pose, and gives each its
 * first checkpoint, sensor distance and recklessness. The trigger callbacks and the spawning
 * routine meet in canSpawn: a traffic car in the volume clears it, and the routine waits until it
 * is set.
 */
#include "vehicles/traffic/car_spawner_script.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "vehicles/traffic/car_ai_controller.h"

namespace gravlin {

void carspawnerscript::OnStart() {
    if (cars.empty()) return Log::Warning("[carspawnerscript] {} has no cars to make", Object().name);
    StartRoutine(SpawnCars());
}

void carspawnerscript::OnTriggerStay(Collider& other) {
    if (other.Object().Get<CarAIController>()) canSpawn = false;
}

// One car leaving sets the flag even if another is still inside; that one's next stay call clears
// it again.
void carspawnerscript::OnTriggerExit(Collider& other) {
    if (other.Object().Get<CarAIController>()) canSpawn = true;
}

Routine carspawnerscript::SpawnCars() {
    while (spawned < numberOfCarsToSpawn) {
        if (!canSpawn) {
            // This wait also gives control back, without which the blocked loop would never end.
            co_await Seconds(1);
            continue;
        }
        SpawnOne();
        co_await Seconds(timeIntervalBetweenCarsInSeconds);
    }
    co_await NextFrame();
}

void carspawnerscript::SpawnOne() {
    // Counted before the controller is looked up, so a template without one still uses up a place
    // and the loop ends.
    ++spawned;
    Random& random = Random::Shared();
    SceneObject& car = Scene::Instantiate(random.Pick(cars), Object().WorldPose());
    CarAIController* controller = car.GetBelow<CarAIController>(Inactive::Include);
    if (!controller) return Log::Warning("[carspawnerscript] {} has no CarAIController", car.name);
    controller->CheckPointSearch = true;
    controller->isCarControlledByAI = true;
    controller->distanceFromObjects = distanceKeptMin + (distanceKeptMax - distanceKeptMin) * random.Value();
    controller->recklessnessThreshold = random.Int(recklessnessMin, recklessnessMax);
    controller->nextCheckpoint = startingCheckpoint;
}

}  // namespace gravlin
