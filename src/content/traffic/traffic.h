#pragma once

#include <vector>

#include "content/town/street_plan.h"
#include "platform/scene/scene_object.h"

namespace gravlin {

class CarAIController;
class StopScript;

/// The township's road traffic: its lanes, stop lines, lights, junction boxes, spawners and taxi.
struct Traffic {
    SceneObject* root = nullptr;
    std::vector<Ref<StopScript>> stopLines;
    Ref<CarAIController> taxi;
    Ref<SceneObject> taxiRank;  ///< where the taxi's fare gets out
};

/// Checkpoints along the lanes of every street that traffic uses, joined through the junctions.
struct LaneGraph {
    struct Lane {
        int street = 0;
        int start = 0;                    ///< the junction that it leaves
        std::vector<SceneObject*> gates;  ///< in driving order
    };
    std::vector<Lane> lanes;

    /// The lane of `street` that leaves `start`.
    const Lane* Find(int street, int start) const;
};

namespace traffic {

inline constexpr int kCars = 20;
inline constexpr const char* kTag = "Traffic";

/// Whether traffic drives on the street: every one but the dead-end lanes to the arena's gates.
bool CarriesTraffic(const town::StreetPlan& plan, const town::Street& street);
/// Lays checkpoints for every lane under `parent`.
LaneGraph LayLanes(const town::StreetPlan& plan, SceneObject& parent, const std::string& prefix);
/// Lights at the crossroads; at a junction where a side street meets a main road, a give-way line and a junction box.
void ControlJunctions(const town::StreetPlan& plan, SceneObject& parent, Traffic& traffic);
void AddSpawners(const town::StreetPlan& plan, const LaneGraph& lanes, SceneObject& parent);
void AddTaxi(const town::StreetPlan& plan, SceneObject& parent, Traffic& traffic);

}  // namespace traffic

/// Traffic for the street events; none on a server or in an online race.
Traffic AddTraffic(const town::StreetPlan& plan);

}  // namespace gravlin
