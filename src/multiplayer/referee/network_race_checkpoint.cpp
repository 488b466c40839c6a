/*
 * Turns the raw trigger contacts of a box on the track into one report per car per crossing.
 * Entering colliders are traced to their car and remembered in `inside`; only a car's first
 * collider leads to a report, which passes the driver, the checkpoint index and the time to the
 * `NetworkRaceDirector`. The order of checkpoints is a separate question, answered by
 * `ValidateSequence`.
 */
#include "multiplayer/referee/network_race_checkpoint.h"

#include "multiplayer/cars/authoritative_network_vehicle.h"
#include "multiplayer/referee/network_race_director.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/time.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

// Colliders of one body all lead to the same object, which is what lets a car of several parts
// count once.
const SceneObject& CarOf(const Collider& collider) {
    return collider.AttachedBody() ? collider.AttachedBody()->Object() : collider.Object();
}

}  // namespace

bool NetworkRaceCheckpoint::ValidateSequence(int lastReachedIndex, int targetIndex) const {
    // A required predecessor is an extra condition, not a replacement: the general rule below must
    // hold as well.
    if (requiredPreviousIndex >= 0 && requiredPreviousIndex != lastReachedIndex) {
        Log::Warning("[NetworkRaceCheckpoint] Expected checkpoint {} before {}, current is {}", requiredPreviousIndex,
                     targetIndex, lastReachedIndex);
        return false;
    }
    // After checkpoint 3, index 4 is accepted and 5 refused, unless 5 is the finish line. Index 0
    // is accepted from anywhere, so a new lap can begin.
    if (targetIndex == lastReachedIndex + 1 || targetIndex == 0 || isFinishLine) return true;
    Log::Warning("[NetworkRaceCheckpoint] Out of order: current={}, target={}", lastReachedIndex, targetIndex);
    return false;
}

void NetworkRaceCheckpoint::OnCreate() {
    BoxCollider& volume = Object().GetOrAdd<BoxCollider>();
    volume.isTrigger = true;
    volume.Reshape();
    Object().SetTag("RaceCheckpoint");
}

void NetworkRaceCheckpoint::OnTriggerEnter(Collider& other) {
    const SceneObject& car = CarOf(other);
    if (other.Object().Tag() != "Player" && car.Tag() != "Player") return;
    // Drops references to colliders destroyed while inside, which `CarOf` could not follow below.
    std::erase(inside, nullptr);
    // Tested before the new collider is added, or it would find itself. If a body and a bumper
    // enter in turn, only the first reports; the car can report again once both have left.
    const bool isInsideAlready =
        std::ranges::any_of(inside, [&](const Collider* each) { return &CarOf(*each) == &car; });
    inside.emplace_back(other);
    if (!isInsideAlready) Report(car);
}

void NetworkRaceCheckpoint::OnTriggerExit(Collider& other) {
    std::erase(inside, &other);
}

void NetworkRaceCheckpoint::Report(const SceneObject& car) const {
    NetworkRaceDirector* referee = NetworkRaceDirector::Instance();
    if (!referee) return Log::Warning("[NetworkRaceCheckpoint] No NetworkRaceDirector found!");
    const auto* vehicle = car.GetAbove<AuthoritativeNetworkVehicle>();
    if (!vehicle)
        return Log::Warning("[NetworkRaceCheckpoint] No AuthoritativeNetworkVehicle found on trigger object.");

    const ClientId driver = vehicle->OwnerClientId();
    const std::string label = vehicle->IsSpawned() ? fmt::format("client_{}", driver) : "player";
    Log::Info("[NetworkRaceCheckpoint] Player {} (ClientId={}) reached checkpoint {} on lap {}", label, driver,
              checkpointIndex, lapNumber);
    referee->ReportCheckpoint(driver, label, checkpointIndex, Time::Now());
    if (isFinishLine) Log::Info("[NetworkRaceCheckpoint] Finish line reached by {}!", label);
}

}  // namespace gravlin::TavrimoIntegration::Network
