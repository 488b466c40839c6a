/*
 * Tests when the spawn manager makes cars, where it puts them and what it does when it cannot. The
 * fixture registers a menu and an arena with one spawn point, and its listener writes a line for
 * each car that the manager announces, so most cases enter a scene and compare those lines.
 * Preferences carry the chosen vehicles and the two-player setting, and have to be set before the
 * arena is entered. The last cases cover online play and switching split screen on and off.
 */
#include "vehicles/spawning/vehicle_spawn_manager.h"

#include "platform/application.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"
#include "vehicles/profiles/vehicle_customizer.h"
#include "vehicles/spawning/vehicle_spawn_point.h"
#include "vehicles/split_screen/split_screen_player_manager.h"

namespace gravlin {
namespace {

ObjectTemplate Car(std::string name) {
    return {std::move(name), [](SceneObject& car) {
                car.Add<RigidBody>();
                car.Add<VehicleController>();
                car.Add<VehicleCustomizer>();
                // The template leaves its car inactive, so a profile can be applied before the
                // components start. The listener below checks that the car is active once it is
                // announced.
                car.SetActive(false);
            }};
}

class SpawnerTest : public EngineTest {
protected:
    SpawnerTest() {
        Scenes::Register({"Menu", [] {}, {}});
        Scenes::Register({kArenaScene,
                          [] {
                              // The point lies on the ground at height 0, while the cars are
                              // announced at 0.5, half a unit above it.
                              Scene::Create("Grid", {10, 0, 20}, Yaw(90)).Add<VehicleSpawnPoint>();
                          },
                          {}});
        spawner.vehiclePrefabs = {Car("Hatch"), Car("Bus"), Car("Van")};
        const auto note = [this](VehicleController& car) {
            const Vec3 at = car.Object().Position();
            spawned.push_back(fmt::format("P{} {} at {} {} {}", car.playerId, car.Object().name, at.x, at.y, at.z));
            EXPECT_TRUE(car.Object().IsActive());
        };
        spawner.OnVehicleSpawned.Subscribe(this, note);
        // Both events go to one listener, so the lines also show the order in which the two
        // players' cars arrive.
        spawner.OnVehicleSpawnedP2.Subscribe(this, note);
        Enter("Menu");
    }

    void Enter(std::string_view scene) {
        Scenes::Load(scene);
        // The frames after the load let the new scene's objects start and the manager react to it.
        RunFrames();
    }

    using Lines = std::vector<std::string>;

    // The tests use this reference after several scene loads, so the manager has to outlive the
    // scene it was created in.
    VehicleSpawnManager& spawner = Scene::CreateWith<VehicleSpawnManager>("Spawner");
    Lines spawned;
};

TEST_F(SpawnerTest, SpawnsInTheGameplaySceneOnlyAndHoldsTheIndexToTheList) {
    // With three templates, 1 picks the Bus, 99 is held to the last, the Van, and -3 to the first,
    // the Hatch.
    for (const int index : {1, 99, -3}) {
        Preferences::SetInt(keys::kSelectedVehicleIndex, index);
        Enter(kArenaScene);
    }
    Enter("Menu");
    EXPECT_EQ(spawned, (Lines{"P1 Bus at 10 0.5 20", "P1 Van at 10 0.5 20", "P1 Hatch at 10 0.5 20"}));
    EXPECT_FALSE(spawner.SpawnedVehicle());
}

TEST_F(SpawnerTest, PlayerTwoStartsBesideALoneSpawnPointAndRespawningReplaces) {
    Preferences::SetInt(keys::kIsMultiplayerActive, 1);
    Preferences::SetInt(keys::kSelectedVehicleIndexP2, 2);
    Enter(kArenaScene);
    // With only one spawn point, player two is set 4 units along x from it, at 14 instead of 10.
    EXPECT_EQ(spawned, (Lines{"P1 Hatch at 10 0.5 20", "P2 Van at 14 0.5 20"}));

    // Spawning again must replace both cars: two are left after the frames, not four.
    spawner.SpawnBothVehicles();
    RunFrames();
    EXPECT_EQ(Scene::FindAll<VehicleController>().size(), 2u);
    spawner.ClearVehicles();
    RunFrames();
    EXPECT_FALSE(Scene::Find<VehicleController>());
}

TEST_F(SpawnerTest, AProfileIsOnBeforeTheCarIsCreatedEvenWithoutATemplateOfItsOwn) {
    const auto profile = std::make_shared<VehicleConfigProfileSO>();
    profile->preset->tractionMultiplier = 3;
    spawner.useProfileSystem = true;
    spawner.vehicleProfiles = {profile};
    // The profile names no template, so the car comes from vehiclePrefabs at the saved index,
    // which is the Bus.
    Preferences::SetInt(keys::kSelectedVehicleIndex, 1);
    Enter(kArenaScene);
    EXPECT_EQ(spawned, Lines{"P1 Bus at 10 0.5 20"});
    // A multiplier of 3 on the controller's own 0.5 gives 1.5.
    EXPECT_FLOAT_EQ(spawner.SpawnedVehicle()->baseTractionControl, 1.5f);
}

TEST_F(SpawnerTest, NoTemplateKeepsTheOldCarAndABadOneLeavesNone) {
    Enter(kArenaScene);
    // An empty list, and then an entry without a template, are both noticed before the old car is
    // touched, so it stays.
    spawner.vehiclePrefabs = {};
    spawner.SpawnBothVehicles();
    spawner.vehiclePrefabs = {ObjectTemplate{}};
    spawner.SpawnSelectedVehicle();
    EXPECT_TRUE(spawner.SpawnedVehicle());

    // The missing controller shows only once the crate has been made. By then the old car has been
    // given up, and the crate is removed too.
    spawner.vehiclePrefabs = {{"Crate", [](SceneObject&) {}}};
    spawner.SpawnSelectedVehicle();
    RunFrames();
    EXPECT_FALSE(spawner.SpawnedVehicle());
    EXPECT_FALSE(Scene::FindNamed("Crate"));
    EXPECT_EQ(log.Lines(Log::Level::Error),
              (Lines{"VehicleSpawnManager: no vehicle prefabs assigned.",
                     "VehicleSpawnManager: no vehicle prefabs assigned for P2.",
                     "VehicleSpawnManager: selected vehicle prefab is null.",
                     "VehicleSpawnManager: spawned prefab 'Crate' does not contain a VehicleController."}));
}

TEST_F(SpawnerTest, OnlineItOnlyAnnouncesTheNetworkCar) {
    // In this mode the manager spawns nothing itself, but it still prepares the second spawn
    // point.
    Application::Current().mode = EngineMode::Headless;
    Enter(kArenaScene);
    EXPECT_TRUE(spawned.empty());
    EXPECT_TRUE(Scene::FindNamed("AutoSpawnPoint_P2"));

    SceneObject& car = Scene::Instantiate(Car("Remote"));
    car.SetActive(true);
    spawner.RegisterNetworkSpawnedVehicle(car.Get<VehicleController>());
    // A registered car is announced where it stands and with the player number it already has,
    // here 0, because the manager neither moves nor numbers it.
    EXPECT_EQ(spawned, Lines{"P0 Remote at 0 0 0"});
    EXPECT_EQ(spawner.SpawnedVehicle(), car.Get<VehicleController>());
}

TEST_F(SpawnerTest, ThePlayerManagerSwitchesARunningSceneBetweenOneCarAndTwo) {
    Enter(kArenaScene);
    SplitScreenPlayerManager& players = Scene::CreateWith<SplitScreenPlayerManager>("Players");
    RunFrames();
    EXPECT_EQ(players.GetActivePlayerCount(), 1);
    players.SetPlayer2VehicleIndex(1);
    EXPECT_EQ(Preferences::GetInt(keys::kSelectedVehicleIndexP2), 1);
    EXPECT_EQ(players.GetPlayer2VehicleIndex(), 1);
    // Drops the line of the car that came with the arena, so only what the switch itself spawns is
    // compared.
    spawned.clear();

    players.ToggleSplitScreenMode();
    EXPECT_EQ(players.GetActivePlayerCount(), 2);
    // Turning split screen on makes player one's car anew as well, and player two's Bus comes from
    // the index saved above.
    EXPECT_EQ(spawned, (Lines{"P1 Hatch at 10 0.5 20", "P2 Bus at 14 0.5 20"}));
    EXPECT_EQ(players.GetPlayerVehicle(2), &spawner.SpawnedVehicleP2()->Object());
    EXPECT_FALSE(players.GetPlayerVehicle(3));

    players.ToggleSplitScreenMode();
    // Player two's car is gone only once these frames have run, so the count comes after them.
    RunFrames();
    EXPECT_EQ(players.GetActivePlayerCount(), 1);
    EXPECT_EQ(Scene::FindAll<VehicleController>().size(), 1u);
    EXPECT_FALSE(players.GetPlayerVehicle(2));
    EXPECT_TRUE(log.Has("[SplitScreenPlayerManager] Split-screen mode disabled"));
}

}  // namespace
}  // namespace gravlin
