#pragma once

#include <vector>

#include "platform/physics/contact_listener.h"
#include "platform/scene/scene_object.h"

namespace gravlin {

class CarAIController;

/// A trigger volume on the road that hands an arriving traffic car its next checkpoint and, where set, a new speed
/// limit. The checkpoints and their `nextCheckpoints` make the road graph.
class CheckpointScript : public Component, public ContactListener {
public:
    int speedLimit = 0;  ///< km/h; -1 leaves the car's limit as it is
    std::vector<Ref<SceneObject>> nextCheckpoints;

    /// What the checkpoint does for a car that has reached it.
    void Reached(CarAIController& car) const;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gravlin
