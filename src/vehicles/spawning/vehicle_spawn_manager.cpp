/*
 * Spawns the vehicles of one or two local players and keeps track of them in two seats. OnStart
 * and the scene-loaded event both lead to BindAndSpawn, which binds the spawn points, leaves
 * online matches alone and otherwise calls Spawn for each seat in play. Spawn picks a template,
 * replaces the seat's vehicle, sets up the new one and announces it. A networked vehicle enters
 * the first seat through RegisterNetworkSpawnedVehicle instead.
 */
#include "vehicles/spawning/vehicle_spawn_manager.h"

#include "game_state/online_match.h"
#include "game_state/settings/game_settings_manager.h"
#include "platform/core/log.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "vehicles/driving/vehicle_recovery.h"
#include "vehicles/profiles/vehicle_customizer.h"
#include "vehicles/profiles/vehicle_profile_registry.h"
#include "vehicles/spawning/vehicle_spawn_point.h"
#include "vehicles/split_screen/split_screen_camera_manager.h"

namespace gravlin {
namespace {

constexpr Vec3 kSecondPlayerOffset{4, 0, 0};  ///< m, in world axes

// With 10 entries, index 12 gives entry 9 and -2 gives entry 0. The list must not be empty, as the
// upper bound would then lie below the lower one; callers check this first.
const auto& NearestEntry(const auto& list, int index) {
    return list[std::clamp<ptrdiff_t>(index, 0, std::ssize(list) - 1)];
}

void StopBody(SceneObject& car) {
    RigidBody* body = car.GetBelow<RigidBody>(Inactive::Include);
    if (!body) return;
    body->SetVelocity({});
    body->SetAngularVelocity({});
}

}  // namespace

bool VehicleSpawnManager::IsOnlineMatchActive() {
    return OnlineMatch::IsActive();
}

void VehicleSpawnManager::OnCreate() {
    // Only a manager whose claim succeeds registers its profiles, so a further one does not
    // replace the list.
    if (ClaimPersistentInstance()) VehicleProfileRegistry::RegisterProfiles(vehicleProfiles);
}

void VehicleSpawnManager::OnEnable() {
    // Only the claimed instance listens; otherwise each extra manager would spawn vehicles on
    // every scene load.
    if (Instance() == this) Scenes::OnLoaded().Subscribe(this, &VehicleSpawnManager::BindAndSpawn);
}

void VehicleSpawnManager::OnDisable() {
    Scenes::OnLoaded().Unsubscribe(this);
}

void VehicleSpawnManager::OnStart() {
    BindAndSpawn(Scenes::ActiveName());
}

std::shared_ptr<VehicleConfigProfileSO> VehicleSpawnManager::GetProfile(int index) const {
    // Unlike Spawn, this does not clamp: null for an unknown index lets the profile registry go on
    // to its next source.
    return index >= 0 && index < std::ssize(vehicleProfiles) ? vehicleProfiles[index] : nullptr;
}

int VehicleSpawnManager::GetSelectedVehicleIndex() const {
    return Preferences::GetInt(player1.indexKey, defaultVehicleIndex);
}

void VehicleSpawnManager::SpawnSelectedVehicle() {
    Spawn(player1, OnVehicleSpawned);
}

void VehicleSpawnManager::SpawnSelectedVehicleP2() {
    Spawn(player2, OnVehicleSpawnedP2);
}

void VehicleSpawnManager::SpawnBothVehicles() {
    SpawnSelectedVehicle();
    SpawnSelectedVehicleP2();
}

void VehicleSpawnManager::ClearVehicles() {
    Vacate(player1);
    Vacate(player2);
}

// Takes over the first seat without destroying the vehicle that was in it, and raises the same
// event as a local spawn, so listeners need no separate path.
void VehicleSpawnManager::RegisterNetworkSpawnedVehicle(VehicleController* vehicle) {
    if (!vehicle) return;
    player1.vehicle = vehicle;
    OnVehicleSpawned.Raise(*vehicle);
    Log::Info("[VehicleSpawnManager] Registered networked vehicle '{}' as SpawnedVehicle.", vehicle->Object().name);
}

void VehicleSpawnManager::SetSpawnedVehicleActive(bool active) {
    // Sets the controller's own flag and leaves the scene object active; the second player's
    // vehicle is not affected.
    if (player1.vehicle) player1.vehicle->isActive = active;
}

void VehicleSpawnManager::BindAndSpawn(const std::string& sceneName) {
    // An empty gameplaySceneName accepts every scene.
    if (!gameplaySceneName.empty() && gameplaySceneName != sceneName) return;
    // Done ahead of the online check, so the spawn points are bound in online matches as well.
    BindSpawnPoints();
    if (IsOnlineMatchActive()) {
        Log::Info("[VehicleSpawnManager] Online multiplayer match active - skipping offline vehicle spawn.");
        return;
    }

    const bool split = IsSplitScreenSession() || Preferences::GetInt(keys::kIsMultiplayerActive) == 1;
    SplitScreenCameraManager* cameras = SplitScreenCameraManager::Instance();
    SpawnSelectedVehicle();
    if (split) {
        SpawnSelectedVehicleP2();
        if (cameras) cameras->EnableSplitScreen();
        Log::Info("[VehicleSpawnManager] Multiplayer mode detected - spawning both vehicles");
    } else {
        if (cameras) cameras->DisableSplitScreen();
        Log::Info("[VehicleSpawnManager] Single-player mode - spawning one vehicle");
    }
}

void VehicleSpawnManager::BindSpawnPoints() {
    const std::vector<VehicleSpawnPoint*> points = Scene::FindAll<VehicleSpawnPoint>();
    // Without any points in the scene, the seats keep the spawn points they already have.
    if (!points.empty()) player1.spawnPoint = points[0]->Object();
    if (points.size() > 1) player2.spawnPoint = points[1]->Object();

    if (!player1.spawnPoint) {
        Log::Warning("VehicleSpawnManager: no VehicleSpawnPoint found. Using manager transform.");
    } else if (!player2.spawnPoint) {
        // With the first point at (10, 0, 5), the second is created at (14, 0, 5) with the same
        // rotation, whichever way the first one faces.
        const Pose first = player1.spawnPoint->WorldPose();
        player2.spawnPoint = Scene::Create("AutoSpawnPoint_P2", first.position + kSecondPlayerOffset, first.rotation);
    }
}

void VehicleSpawnManager::Spawn(Seat& seat, const Event<VehicleController&>& announcement) {
    const int index = Preferences::GetInt(seat.indexKey, defaultVehicleIndex);
    const auto profile = useProfileSystem && !vehicleProfiles.empty() ? NearestEntry(vehicleProfiles, index) : nullptr;
    // The template is chosen before the seat is vacated, so that a failed choice leaves the
    // current vehicle in place.
    const ObjectTemplate* chosen = ChooseTemplate(seat, index, profile.get());
    if (!chosen) return;

    // Makes a repeated spawn replace the vehicle instead of adding another.
    Vacate(seat);
    const Pose pose = SpawnPose(seat);
    SceneObject& car = Scene::Instantiate(*chosen, pose);
    // The new object may still be inactive, which a plain search would miss; it is switched on
    // only after the setup below.
    seat.vehicle = car.GetBelow<VehicleController>(Inactive::Include);
    if (!seat.vehicle) {
        Log::Error("VehicleSpawnManager: spawned {}prefab '{}' does not contain a VehicleController.", seat.label,
                   chosen->name);
        // A car that cannot be driven is removed again. The seat stays empty and nothing is
        // announced.
        car.Destroy();
        return;
    }

    seat.vehicle->playerId = seat.playerId;
    // A VehicleRecovery that the prefab already carries is kept, along with its settings.
    seat.vehicle->Object().GetOrAdd<VehicleRecovery>();
    auto* customizer = car.GetBelow<VehicleCustomizer>(Inactive::Include);
    // The profile's factors multiply the car's tuning, which is right here because the instance is
    // fresh.
    if (profile && customizer) customizer->ApplyProfile(profile);
    StopBody(seat.vehicle->Object());
    car.SetActive(true);
    // Comes last, so that listeners receive a vehicle that is tuned, at rest and active.
    announcement.Raise(*seat.vehicle);
    Log::Info("VehicleSpawnManager: spawned {}'{}' at ({:.2f}, {:.2f}, {:.2f})", seat.label, chosen->name,
              pose.position.x, pose.position.y, pose.position.z);
}

// The profile's own prefab comes first, then the nearest entry of vehiclePrefabs. The result
// points into the profile or that list, so it is valid only as long as they are.
const ObjectTemplate* VehicleSpawnManager::ChooseTemplate(const Seat& seat, int index,
                                                          const VehicleConfigProfileSO* profile) const {
    if (profile && profile->gameplayPrefab) return &profile->gameplayPrefab;
    if (vehiclePrefabs.empty()) {
        // The seat is recognised by its address, so callers must pass the member itself and not a
        // copy.
        Log::Error("VehicleSpawnManager: no vehicle prefabs assigned{}.", &seat == &player2 ? " for P2" : "");
        return nullptr;
    }
    const ObjectTemplate& listed = NearestEntry(vehiclePrefabs, index);
    if (listed) return &listed;
    Log::Error("VehicleSpawnManager: selected {}vehicle prefab is null.", seat.label);
    return nullptr;
}

Pose VehicleSpawnManager::SpawnPose(const Seat& seat) const {
    // A seat without a point of its own uses the first player's, and failing that the manager's
    // own pose.
    const SceneObject* point = seat.spawnPoint ? seat.spawnPoint : player1.spawnPoint;
    Pose pose = (point ? *point : Object()).WorldPose();
    // The offset is added in world axes and does not turn with the spawn point.
    pose.position += spawnOffset;
    return pose;
}

void VehicleSpawnManager::Vacate(Seat& seat) {
    if (seat.vehicle) seat.vehicle->Object().Destroy();
    // Emptying the seat makes a second call do nothing.
    seat.vehicle = nullptr;
}

}  // namespace gravlin
