#pragma once

#include <vector>

#include "platform/physics/contact_listener.h"
#include "platform/scene/scene.h"

namespace gravlin {

/// A trigger volume that makes traffic cars from templates, one every interval while its area is clear, until it has
/// made its number.
class carspawnerscript : public Component, public ContactListener {
public:
    std::vector<ObjectTemplate> cars;  ///< each makes a car with a `CarAIController`
    int numberOfCarsToSpawn = 1;
    bool canSpawn = true;
    Ref<SceneObject> startingCheckpoint;
    float timeIntervalBetweenCarsInSeconds = 0;
    float distanceKeptMin = 2, distanceKeptMax = 2;  ///< m
    int recklessnessMin = 0, recklessnessMax = 0;    ///< km/h

    int Spawned() const { return spawned; }

private:
    void OnStart() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Routine SpawnCars();
    void SpawnOne();

    int spawned = 0;
};

}  // namespace gravlin
