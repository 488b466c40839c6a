/*
 * Defines the templates from which networked cars are made. Each pairs a name with a function that
 * builds the car on an object later: a plain chassis, or a profile's own drivable build, followed
 * by the network components. NetworkCarTemplates gathers them into the list that the session is
 * configured with.
 */
#include "content/online/network_cars.h"

#include "content/cars/cars.h"
#include "content/cars/chassis.h"
#include "multiplayer/cars/authoritative_network_vehicle.h"
#include "multiplayer/cars/network_vehicle_replica.h"
#include "multiplayer/disconnects/race_grace_period_manager.h"
#include "platform/net/replication/net_object.h"
#include "vehicles/profiles/vehicle_customizer.h"

namespace gravlin {
namespace {

using namespace TavrimoIntegration::Network;

void AddNetworking(SceneObject& car) {
    car.Add<NetObject>();
    car.Add<AuthoritativeNetworkVehicle>();
    car.Add<RaceGracePeriodManager>();
}

ObjectTemplate NetworkCarOf(const std::shared_ptr<VehicleConfigProfileSO>& profile) {
    return {profile->gameplayPrefab.name, [profile](SceneObject& car) {
                // The lambda holds its own shared pointer, so the profile outlives this call. The
                // build must add a VehicleCustomizer, as it is used below without a check.
                profile->gameplayPrefab.build(car);
                // Here, so that the server's car and its owner's prediction of it are tuned alike, and once.
                car.Get<VehicleCustomizer>()->ApplyProfile(profile);
                AddNetworking(car);
                // Activation comes last, when the tuning and the network components are in place.
                car.SetActive(true);
            }};
}

}  // namespace

ObjectTemplate GenericNetworkCar() {
    return {kGenericNetworkCar, [](SceneObject& car) {
                AddChassis(car, {});
                car.AddChild("VehicleMesh");
                AddNetworking(car);
            }};
}

ObjectTemplate ReplicaNetworkCar() {
    return {kReplicaNetworkCar, [](SceneObject& car) {
                AddChassis(car, {});
                car.Add<NetObject>();
                // Takes the place of the AuthoritativeNetworkVehicle that the other network cars
                // carry.
                car.Add<NetworkVehicleReplica>();
                car.Add<RaceGracePeriodManager>();
            }};
}

std::vector<ObjectTemplate> NetworkCarTemplates() {
    std::vector<ObjectTemplate> templates{GenericNetworkCar(), ReplicaNetworkCar()};
    for (const auto& profile : AllCarProfiles())
        if (profile) templates.push_back(NetworkCarOf(profile));
    return templates;
}

}  // namespace gravlin
