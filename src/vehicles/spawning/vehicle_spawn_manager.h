#pragma once

#include "game_state/preference_keys.h"
#include "game_state/scene_names.h"
#include "platform/scene/singleton.h"
#include "vehicles/profiles/vehicle_config_profile.h"

namespace gravlin {

/// Puts the chosen vehicles into the gameplay scene as it loads. Everything else finds the player's car here.
class VehicleSpawnManager : public Component, public Singleton<VehicleSpawnManager> {
public:
    std::string gameplaySceneName = kArenaScene;  ///< empty: every scene
    std::vector<ObjectTemplate> vehiclePrefabs;   ///< by index, for when no profile supplies one
    VehicleProfileList vehicleProfiles;
    bool useProfileSystem = false;
    int defaultVehicleIndex = 0;
    Vec3 spawnOffset{0, 0.5f, 0};  ///< m, in world axes

    /// The vehicle is active and has its profile by the time that these are raised.
    Event<VehicleController&> OnVehicleSpawned;
    Event<VehicleController&> OnVehicleSpawnedP2;

    /// While it is, the match makes the cars and this spawns none.
    static bool IsOnlineMatchActive();

    VehicleController* SpawnedVehicle() const { return player1.vehicle; }
    VehicleController* SpawnedVehicleP2() const { return player2.vehicle; }
    const VehicleProfileList& VehicleProfiles() const { return vehicleProfiles; }
    /// None for an index outside the list.
    std::shared_ptr<VehicleConfigProfileSO> GetProfile(int index) const;
    int GetSelectedVehicleIndex() const;

    /// Each replaces that player's vehicle.
    void SpawnSelectedVehicle();
    void SpawnSelectedVehicleP2();
    void SpawnBothVehicles();
    void ClearVehicles();
    void RegisterNetworkSpawnedVehicle(VehicleController* vehicle);
    void SetSpawnedVehicleActive(bool active);

private:
    struct Seat {
        int playerId;
        const char* indexKey;
        const char* label;  ///< how the log tells the players apart
        Ref<SceneObject> spawnPoint{};
        Ref<VehicleController> vehicle{};
    };

    int ExecutionOrder() const override { return -1000; }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void BindAndSpawn(const std::string& sceneName);
    void BindSpawnPoints();
    void Spawn(Seat& seat, const Event<VehicleController&>& announcement);
    const ObjectTemplate* ChooseTemplate(const Seat& seat, int index, const VehicleConfigProfileSO* profile) const;
    Pose SpawnPose(const Seat& seat) const;
    static void Vacate(Seat& seat);

    Seat player1{1, keys::kSelectedVehicleIndex, ""};
    Seat player2{2, keys::kSelectedVehicleIndexP2, "P2 "};
};

}  // namespace gravlin
