/*
 * Finds and holds a taxi's path through the checkpoint graph. ComputeRoute searches from the start
 * to the end checkpoint and stores the result in bestRoute, from which NextOnRoute answers
 * CheckpointScript when the car arrives somewhere. OnStart looks up the controller and warns of
 * switches that are off; it computes no route.
 */
#include "vehicles/traffic/taxi_script.h"

#include <deque>
#include <unordered_map>

#include "platform/core/log.h"
#include "vehicles/traffic/car_ai_controller.h"
#include "vehicles/traffic/checkpoint_script.h"

namespace gravlin {

void TaxiScript::OnStart() {
    controller = Object().Get<CarAIController>();
    if (!controller) {
        Log::Error("The game object {} does not contain the CarAIController script.", Object().name);
        return;
    }
    const auto warnOff = [](bool on, const char* field) {
        if (!on)
            Log::Warning("Make sure to turn on the {} form CarAIController in order for the car to follow the path.",
                         field);
    };
    warnOff(controller->taxiMode, "taxi mode");
    warnOff(controller->isCarControlledByAI, "isCarControlledByAI");
    warnOff(controller->CheckPointSearch, "CheckPointSearch");
}

// Breadth first: every checkpoint is visited once, so the search ends on any graph, loops included, and the first
// route to reach the end has the fewest checkpoints.
std::vector<Ref<SceneObject>> TaxiScript::ShortestRoute(SceneObject& start, const SceneObject& end) {
    // Both the set of visited objects and the way back. The start maps to null, which ends the
    // walk back.
    std::unordered_map<const SceneObject*, SceneObject*> cameFrom{{&start, nullptr}};
    std::deque<SceneObject*> frontier{&start};
    while (!frontier.empty()) {
        SceneObject* here = frontier.front();
        frontier.pop_front();
        // Tested before the CheckpointScript lookup, so the end itself needs no such component. If
        // start and end are the same object, the route has one entry.
        if (here == &end) {
            std::vector<Ref<SceneObject>> route;
            // For a route A, B, C the map leads from C to B to A to null; inserting at the front
            // restores the driving order.
            for (SceneObject* step = here; step; step = cameFrom[step]) route.insert(route.begin(), step);
            return route;
        }
        const CheckpointScript* checkpoint = here->Get<CheckpointScript>();
        if (!checkpoint) continue;
        for (SceneObject* next : checkpoint->nextCheckpoints)
            if (next && cameFrom.emplace(next, here).second) frontier.push_back(next);
    }
    return {};
}

void TaxiScript::ComputeRoute() {
    if (!startCheckpoint || !endCheckpoint) return;
    std::vector<Ref<SceneObject>> route = ShortestRoute(*startCheckpoint, *endCheckpoint);
    if (!route.empty() && (bestRoute.empty() || route.size() < bestRoute.size())) bestRoute = std::move(route);
}

bool TaxiScript::objectExistsInList(const std::vector<Ref<SceneObject>>& list, const SceneObject& checkpoint) {
    return std::ranges::any_of(list, [&](const Ref<SceneObject>& entry) { return entry.Get() == &checkpoint; });
}

SceneObject* TaxiScript::NextOnRoute(const SceneObject& checkpoint) const {
    if (bestRoute.empty()) return nullptr;
    const auto here =
        std::ranges::find_if(bestRoute, [&](const Ref<SceneObject>& e) { return e.Get() == &checkpoint; });
    // The last entry also leads back to the first, so the result is in range for any checkpoint.
    // CheckpointScript stops the car at the last entry before it would ask.
    return here == bestRoute.end() || here + 1 == bestRoute.end() ? bestRoute.front().Get() : (here + 1)->Get();
}

}  // namespace gravlin
