/*
 * Switches a running scene between one car and two: Respawn clears the vehicles, spawns the new
 * set and records the player count, and the cameras follow. Without a spawner, Respawn fails
 * before changing anything and the cameras are left alone too. The vehicles belong to the spawn
 * manager and the split state to the camera manager, so both are asked afresh on each call. Player
 * 2's choice of vehicle is kept in the preferences.
 */
#include "vehicles/split_screen/split_screen_player_manager.h"

#include "game_state/settings/game_settings_manager.h"
#include "platform/core/log.h"
#include "platform/storage/preferences.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"
#include "vehicles/split_screen/split_screen_camera_manager.h"

namespace gravlin {

// The index is stored unchecked under the key that player 2's seat in the spawn manager names. A
// car already in the scene stays as it is.
void SplitScreenPlayerManager::SetPlayer2VehicleIndex(int vehicleIndex) {
    Preferences::SetInt(keys::kSelectedVehicleIndexP2, vehicleIndex);
    Preferences::Save();
}

int SplitScreenPlayerManager::GetPlayer2VehicleIndex() const {
    return Preferences::GetInt(keys::kSelectedVehicleIndexP2);
}

void SplitScreenPlayerManager::EnableSplitScreenMode() {
    if (!Respawn(2)) return;
    // Testing for the camera manager here lets a scene without one have two cars without a
    // warning.
    if (autoEnableSplitScreen && SplitScreenCameraManager::Instance()) EnableSplitScreen();
    Log::Info("[SplitScreenPlayerManager] Split-screen mode enabled");
}

void SplitScreenPlayerManager::DisableSplitScreenMode() {
    if (!Respawn(1)) return;
    DisableSplitScreen();
    Log::Info("[SplitScreenPlayerManager] Split-screen mode disabled");
}

void SplitScreenPlayerManager::EnableSplitScreen() {
    SplitScreenCameraManager* cameras = SplitScreenCameraManager::Instance();
    if (!cameras) return Log::Warning("[SplitScreenPlayerManager] SplitScreenCameraManager not found!");
    cameras->EnableSplitScreen();
}

void SplitScreenPlayerManager::DisableSplitScreen() {
    if (SplitScreenCameraManager* cameras = SplitScreenCameraManager::Instance()) cameras->DisableSplitScreen();
}

bool SplitScreenPlayerManager::IsSplitScreenActive() const {
    return IsScreenSplit();
}

SceneObject* SplitScreenPlayerManager::GetPlayerVehicle(int playerId) const {
    const VehicleSpawnManager* spawner = VehicleSpawnManager::Instance();
    if (!spawner || (playerId != 1 && playerId != 2)) return nullptr;
    const VehicleController* vehicle = playerId == 1 ? spawner->SpawnedVehicle() : spawner->SpawnedVehicleP2();
    return vehicle ? &vehicle->Object() : nullptr;
}

void SplitScreenPlayerManager::OnCreate() {
    // An object that fails to claim the instance must not subscribe, or a handover would be
    // handled more than once.
    if (!ClaimPersistentInstance()) return;
    if (GameSettingsManager* settings = GameSettingsManager::Instance())
        settings->OnPlayer2VehicleHandedOver.Subscribe(this, &SplitScreenPlayerManager::SetPlayer2VehicleIndex);
}

void SplitScreenPlayerManager::OnStart() {
    activePlayerCount = IsSplitScreenSession() ? 2 : 1;
    if (SplitScreenCameraManager::Instance()) activePlayerCount == 2 ? EnableSplitScreen() : DisableSplitScreen();
}

bool SplitScreenPlayerManager::Respawn(int playerCount) {
    VehicleSpawnManager* spawner = VehicleSpawnManager::Instance();
    if (!spawner) {
        Log::Error("[SplitScreenPlayerManager] VehicleSpawnManager not found!");
        return false;
    }
    // Spawning for one player replaces only player 1's car, so player 2's would stay behind
    // without this.
    spawner->ClearVehicles();
    playerCount == 2 ? spawner->SpawnBothVehicles() : spawner->SpawnSelectedVehicle();
    activePlayerCount = playerCount;
    return true;
}

}  // namespace gravlin
