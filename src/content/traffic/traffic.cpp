#include "content/traffic/traffic.h"

#include "content/traffic/traffic_cars.h"
#include "platform/application.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"
#include "vehicles/traffic/car_ai_controller.h"
#include "vehicles/traffic/car_spawner_script.h"
#include "vehicles/traffic/checkpoint_script.h"
#include "vehicles/traffic/taxi_script.h"

namespace gravlin {
namespace traffic {
namespace {

/// Streets that traffic starts on, by their junctions, each with its number of cars: twenty in all, spread round the
/// town and none on the starting grid's street.
struct Start {
    const char* from;
    const char* to;
    int cars;
};
constexpr Start kStarts[] = {
    {"market", "church", 3},          {"north_east", "east_gate", 3},   {"water_tower", "school", 3},
    {"south_east", "garage", 3},      {"west_gate", "north_west", 2},   {"hostels", "workshops", 2},
    {"south_stand", "south_west", 2}, {"north_stand", "north_west", 2},
};
constexpr float kSpawnGap = 3.5f;  ///< s between the cars of one spawner

/// The taxi picks its fare up on Jacaranda Avenue and sets it down at the market.
constexpr Start kTaxiFrom{"north_stand", "north_east", 0};
constexpr Start kTaxiTo{"east_gate", "market", 0};
constexpr float kKerbGap = 0.9f;  ///< m from the kerb to the middle of the taxi, which leaves the lane free
constexpr int kPullInLimit = 15;  ///< km/h

const LaneGraph::Lane& LaneBetween(const town::StreetPlan& plan, const LaneGraph& lanes, const Start& start) {
    const int from = plan.JunctionNamed(start.from), to = plan.JunctionNamed(start.to);
    const town::Street* street = plan.StreetBetween(from, to);
    const LaneGraph::Lane* lane = street ? lanes.Find(static_cast<int>(street - plan.streets.data()), from) : nullptr;
    if (!lane) throw std::out_of_range(fmt::format("no lane from {} to {}", start.from, start.to));
    return *lane;
}

}  // namespace

void AddSpawners(const town::StreetPlan& plan, const LaneGraph& lanes, SceneObject& parent) {
    const std::vector<ObjectTemplate> cars = TrafficCars();
    for (const Start& start : kStarts) {
        const LaneGraph::Lane& lane = LaneBetween(plan, lanes, start);
        SceneObject& gate = *lane.gates[lane.gates.size() / 2];
        SceneObject& spawner =
            parent.AddChild(fmt::format("Spawner_{}_{}", start.from, start.to), gate.Position(), gate.Rotation());
        BoxCollider& box = spawner.Add<BoxCollider>();
        box.isTrigger = true;
        box.size = {3, 3, 7};
        box.center = {0, 1.5f, 0};
        spawner.Add<carspawnerscript>([&](carspawnerscript& spawn) {
            spawn.cars = cars;
            spawn.numberOfCarsToSpawn = start.cars;
            spawn.startingCheckpoint = *lane.gates[lane.gates.size() / 2 + 1];
            spawn.timeIntervalBetweenCarsInSeconds = kSpawnGap;
            spawn.distanceKeptMin = 4;
            spawn.distanceKeptMax = 6;
            spawn.recklessnessMin = 0;
            spawn.recklessnessMax = 8;
        });
    }
}

// The taxi keeps to checkpoints of its own, laid over the same lanes, so that its fare's stop is on no other car's way.
void AddTaxi(const town::StreetPlan& plan, SceneObject& parent, Traffic& traffic) {
    const ObjectTemplate taxi = Taxi();
    if (!taxi) return;
    SceneObject& route = parent.AddChild("TaxiRoute");
    const LaneGraph lanes = LayLanes(plan, route, "Taxi_");
    const LaneGraph::Lane& from = LaneBetween(plan, lanes, kTaxiFrom);
    const LaneGraph::Lane& to = LaneBetween(plan, lanes, kTaxiTo);

    SceneObject& kerb = *to.gates[to.gates.size() / 2];
    const float toKerb = plan.streets[to.street].width / 4 - kKerbGap;
    const Pose rank{kerb.PointToWorld({-toKerb, 0, 16}), kerb.Rotation()};
    SceneObject& stop = route.AddChild("TaxiRank", rank.position, rank.rotation);
    BoxCollider& box = stop.Add<BoxCollider>();
    box.isTrigger = true;
    box.size = {3, 3, 4};
    box.center = {0, 1.5f, 0};
    stop.Add<CheckpointScript>().speedLimit = 0;
    // The taxi slows as it pulls in to the kerb.
    kerb.Get<CheckpointScript>()->speedLimit = kPullInLimit;
    kerb.Get<CheckpointScript>()->nextCheckpoints.push_back(stop);

    SceneObject& pickUp = *from.gates[1];
    SceneObject& car = Scene::Instantiate(taxi, {pickUp.PointToWorld({0, 0, -6}), pickUp.Rotation()}, &parent);
    auto& controller = *car.Get<CarAIController>();
    controller.taxiMode = true;
    controller.nextCheckpoint = pickUp;
    auto& script = car.Add<TaxiScript>();
    script.startCheckpoint = pickUp;
    script.endCheckpoint = stop;
    script.ComputeRoute();
    traffic.taxi = controller;
    traffic.taxiRank = stop;
}

}  // namespace traffic

Traffic AddTraffic(const town::StreetPlan& plan) {
    Traffic traffic;
    if (Application::IsHeadless() || VehicleSpawnManager::IsOnlineMatchActive()) return traffic;
    SceneObject& root = Scene::Create("Traffic");
    traffic.root = &root;
    const LaneGraph lanes = traffic::LayLanes(plan, root.AddChild("Lanes"), "Lane_");
    traffic::ControlJunctions(plan, root, traffic);
    traffic::AddSpawners(plan, lanes, root);
    traffic::AddTaxi(plan, root, traffic);
    return traffic;
}

}  // namespace gravlin
