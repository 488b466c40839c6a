/*
 * Chooses a template and a grid place for each client's car, spawns it on the network and removes
 * it again. SpawnPlayerVehicle() turns the client's choice into a template and the lowest free
 * slot into a pose. The table spawnedVehicles links client, car and slot, and a slot counts as
 * taken only while its car is spawned.
 */
#include <set>

#include "multiplayer/cars/authoritative_network_vehicle.h"
#include "multiplayer/session/multiplayer_match_controller.h"
#include "platform/core/global.h"
#include "platform/core/log.h"
#include "platform/net/replication/net_object.h"
#include "platform/net/replication/net_session.h"
#include "platform/scene/resources.h"
#include "vehicles/profiles/vehicle_profile_registry.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"
#include "vehicles/spawning/vehicle_spawn_point.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

constexpr Vec3 kDropHeight{0, 0.5f, 0};  ///< m

/// The grid of a scene without spawn points.
constexpr Vec3 kFallbackPole{25, 3.5f, -33.75f};
constexpr Vec3 kFallbackSpacing{4.5f, 0, 0};
constexpr float kFallbackYaw = -90;

std::string Describe(Vec3 position) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z);
}

// The spawn manager's list wins when it has entries. Otherwise the registry's profiles are
// collected in index order, without those that it cannot provide.
VehicleProfileList AllKnownProfiles() {
    if (const auto* spawner = VehicleSpawnManager::Instance(); spawner && !spawner->vehicleProfiles.empty())
        return spawner->vehicleProfiles;
    VehicleProfileList profiles;
    for (int index = 0; index < std::ssize(VehicleProfileRegistry::CanonicalProfileNames); ++index)
        if (auto profile = VehicleProfileRegistry::GetProfile(index)) profiles.push_back(std::move(profile));
    return profiles;
}

}  // namespace

void MultiplayerMatchController::SpawnPlayerVehicle(ClientId clientId) {
    FindTemplateAndProfiles();
    if (spawnPoints.empty()) FindSpawnPoints();
    const ClientConnectionInfo choice = ChoiceOf(clientId);
    const ObjectTemplate& recipe = TemplateFor(choice);
    if (!recipe) return Log::Error("[MultiplayerMatchController] No vehicle template is available to spawn.");

    // The first free place, so that nobody is dropped onto a car after somebody else has left.
    std::set<size_t> taken;
    for (const auto& [client, place] : spawnedVehicles)
        if (place.vehicle && place.vehicle->Get<NetObject>()->IsSpawned()) taken.insert(place.slot);
    // With slots 0 and 2 taken this stops at 1; with 0 and 1 taken it stops at 2.
    size_t slot = 0;
    while (taken.contains(slot)) ++slot;

    const Pose pose = GridPose(slot);
    Log::Info("[MultiplayerMatchController] Spawning authentic vehicle '{}' for ClientId={} (slot {}) at {}",
              recipe.name, clientId, slot, Describe(pose.position));
    SceneObject& vehicle = Scene::Instantiate(recipe, pose);
    auto* object = vehicle.Get<NetObject>();
    if (!object) return Log::Error("[MultiplayerMatchController] NetworkObject missing on {}!", recipe.name);
    session->Spawn(*object, clientId);
    spawnedVehicles[clientId] = {vehicle, slot};
    Log::Info("[MultiplayerMatchController] Spawned authentic vehicle for ClientId={} at {}", clientId,
              Describe(pose.position));

    if (auto* car = vehicle.Get<AuthoritativeNetworkVehicle>()) {
        car->SetProfileAndSkinServer(choice.vehicleIndex, choice.skinIndex);
        car->SetDriverNameServer(choice.playerName);
    }
}

void MultiplayerMatchController::RemovePlayerVehicle(ClientId clientId) {
    // The entry goes even when its car is already gone, and an unknown client is ignored.
    const auto place = spawnedVehicles.extract(clientId);
    if (place && place.mapped().vehicle) place.mapped().vehicle->Get<NetObject>()->Despawn();
}

void MultiplayerMatchController::FindTemplateAndProfiles() {
    if (vehicleProfiles.empty()) vehicleProfiles = AllKnownProfiles();
    // A template set beforehand is kept. Otherwise the session's first registered one is taken,
    // and the generic car only when the session has none.
    if (networkedVehiclePrefab) return;
    if (!session->config.templates.empty()) {
        networkedVehiclePrefab = session->config.templates.front();
    } else if (const auto generic = Resources::Load<ObjectTemplate>(kGenericNetworkCar)) {
        networkedVehiclePrefab = *generic;
    }
}

void MultiplayerMatchController::FindSpawnPoints() {
    std::vector<VehicleSpawnPoint*> found = Scene::FindAll<VehicleSpawnPoint>(Inactive::Include);
    if (found.empty())
        return Log::Warning(
            "[MultiplayerMatchController] No VehicleSpawnPoints found in scene — fallback grid will be used.");
    // The order of names is the order of the grid. Names compare as text, so "P10" comes before
    // "P2", and equal names keep the order in which they were found.
    std::ranges::stable_sort(found, {}, [](const VehicleSpawnPoint* point) { return point->Object().name; });
    spawnPoints.clear();
    for (const VehicleSpawnPoint* point : found) spawnPoints.emplace_back(point->Object());
    Log::Info("[MultiplayerMatchController] Auto-discovered {} VehicleSpawnPoints in scene.", found.size());
}

Pose MultiplayerMatchController::GridPose(size_t slot) const {
    // Slots wrap round the points: with four of them, slot 5 uses point 1. An empty reference
    // falls back to the computed grid, where slot 2 lands at x = 25 + 2 * 4.5 = 34 and y = 3.5 +
    // 0.5 = 4.
    const SceneObject* point = spawnPoints.empty() ? nullptr : spawnPoints[slot % spawnPoints.size()].Get();
    if (!point) return {kFallbackPole + kFallbackSpacing * static_cast<float>(slot) + kDropHeight, Yaw(kFallbackYaw)};
    return {point->Position() + kDropHeight, point->Rotation()};
}

ClientConnectionInfo MultiplayerMatchController::ChoiceOf(ClientId clientId) const {
    const auto& table = Global<Shared>().clientConnectionInfo;
    // Registered info comes first. Without it this peer's own car uses the local settings, and
    // another client's gets the defaults: vehicle 0, skin 0 and no name.
    if (const auto found = table.find(clientId); found != table.end()) return found->second;
    return clientId == session->LocalClientId() ? LocalDriver() : ClientConnectionInfo{};
}

const ObjectTemplate& MultiplayerMatchController::TemplateFor(const ClientConnectionInfo& choice) const {
    auto profile = VehicleProfileRegistry::GetProfile(choice.vehicleIndex, choice.profileName);
    // A profile without a drivable template gives way to one from the list, with the index
    // clamped: of three profiles, index 7 gives the last and -1 the first.
    if ((!profile || !profile->gameplayPrefab) && !vehicleProfiles.empty())
        profile = vehicleProfiles[std::clamp<ptrdiff_t>(choice.vehicleIndex, 0, std::ssize(vehicleProfiles) - 1)];
    // A vehicle's network template is registered with the session under the name of its drivable one.
    const std::vector<ObjectTemplate>& templates = session->config.templates;
    const auto own =
        profile ? std::ranges::find(templates, profile->gameplayPrefab.name, &ObjectTemplate::name) : templates.end();
    // The result refers into the session's list or to the member, so it must not be held across a
    // change to either.
    return own != templates.end() ? *own : networkedVehiclePrefab;
}

}  // namespace gravlin::TavrimoIntegration::Network
