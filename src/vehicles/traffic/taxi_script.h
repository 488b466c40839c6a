#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace gravlin {

class CarAIController;

/// On a traffic car: the route with the fewest checkpoints from a start to an end checkpoint. In taxi mode the car
/// follows that route and stops at its end.
class TaxiScript : public Component {
public:
    Ref<SceneObject> startCheckpoint, endCheckpoint;
    std::vector<Ref<SceneObject>> bestRoute;  ///< start first, end last
    Ref<CarAIController> controller;

    /// Keeps the route found unless it is strictly shorter than the one already held.
    void ComputeRoute();
    static bool objectExistsInList(const std::vector<Ref<SceneObject>>& list, const SceneObject& checkpoint);
    /// The entry after `checkpoint`, or the first entry when it is not on the route.
    SceneObject* NextOnRoute(const SceneObject& checkpoint) const;

    /// The fewest checkpoints from `start` to `end`, both included, through the checkpoints' `nextCheckpoints`; the
    /// earlier branch wins a tie. Empty when the end cannot be reached.
    static std::vector<Ref<SceneObject>> ShortestRoute(SceneObject& start, const SceneObject& end);

private:
    void OnStart() override;
};

}  // namespace gravlin
