/*
 * Starts the requested lesson when the school scene opens. OnStart finds the lesson manager, sets
 * the lesson index, and either schedules the start at once or waits for the car.
 * HandleVehicleSpawned then gives the car to the manager, tags it, applies the learner settings
 * and only after that schedules the start.
 */
#include "driving_school/entry/driving_school_scene_bootstrap.h"

#include "driving_school/entry/driving_school_menu_entry.h"
#include "driving_school/entry/driving_school_vehicle_mode.h"
#include "driving_school/lessons/driving_school_lesson_manager.h"
#include "driving_school/volumes/vehicle_tagger.h"
#include "game_state/music/global_soundtrack_manager.h"
#include "platform/physics/rigid_body.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/input/player_input.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"

namespace gravlin::DrivingSchool {

void DrivingSchoolSceneBootstrap::OnStart() {
    if (!lessonManager) lessonManager = Scene::Find<DrivingSchoolLessonManager>();
    if (!lessonManager) return;
    if (auto* soundtrack = GlobalSoundtrackManager::Instance())
        soundtrack->PlayGameplayMusic(DrivingSchoolMenuEntry::GetDrivingSchoolEventId());
    // SetLessonIndex ignores an index outside the lesson set, and the manager then keeps the one
    // it has.
    lessonManager->SetLessonIndex(DrivingSchoolMenuEntry::GetRequestedLessonIndex(0));
    if (!autoStartOnLoad) return;

    VehicleSpawnManager* spawner = VehicleSpawnManager::Instance();
    // On this path the manager keeps the car it found itself, and no learner settings are applied.
    if (!waitForVehicleSpawn || !spawner) return ScheduleStart();
    spawner->OnVehicleSpawned.Subscribe(this, &DrivingSchoolSceneBootstrap::HandleVehicleSpawned);
    // The car may have spawned before the subscription, and no event would come for it.
    if (spawner->SpawnedVehicle()) HandleVehicleSpawned(*spawner->SpawnedVehicle());
}

void DrivingSchoolSceneBootstrap::HandleVehicleSpawned(VehicleController& car) {
    lessonManager->SetVehicle(&car, car.Object().Get<PlayerInput>());
    // One car is enough: a later spawn must not schedule the lesson again.
    VehicleSpawnManager::Instance()->OnVehicleSpawned.Unsubscribe(this);
    VehicleTagger::TryTag(&car.Object());
    if (const RigidBody* body = car.Object().GetAbove<RigidBody>()) VehicleTagger::TryTag(&body->Object());
    if (applyDrivingSchoolVehicleMode)
        vehicleMode ? vehicleMode->ApplyTo(car) : DrivingSchoolVehicleMode::ApplyDefault(car);
    ScheduleStart();
}

void DrivingSchoolSceneBootstrap::ScheduleStart() {
    CallAfter(autoStartDelay, [this] { StartLesson(); });
}

void DrivingSchoolSceneBootstrap::StartLesson() const {
    if (lessonManager) lessonManager->StartLesson();
}

}  // namespace gravlin::DrivingSchool
