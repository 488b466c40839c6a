/*
 * Assembles the driving school: lesson manager, grounds and courses, the learner's car and camera,
 * the marshal, then the screens. The lesson manager's object also carries the bootstrap,
 * LearnerCarSupply and CourseMarshal, which lets the supply find the marshal beside it. Once the
 * scene runs, the supply spawns the car, tames it, puts it at the start and from then on sets the
 * camera's shot each frame.
 */
#include "content/scenes/player_cameras.h"
#include "content/scenes/scene_builders.h"
#include "content/school/showgrounds.h"
#include "content/screens/school_screens.h"
#include "content/screens/settings_and_music.h"
#include "content/screens/touch_controls.h"
#include "driving_school/entry/driving_school_scene_bootstrap.h"
#include "driving_school/entry/driving_school_vehicle_mode.h"
#include "driving_school/instructor/driving_school_instructor.h"
#include "driving_school/lessons/course_marshal.h"
#include "driving_school/lessons/driving_school_lesson_manager.h"
#include "driving_school/volumes/stop_box.h"
#include "driving_school/volumes/vehicle_tagger.h"
#include "game_state/settings/game_settings_manager.h"
#include "gameplay/cameras/chase_framing.h"
#include "platform/physics/collider.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"

namespace gravlin {
namespace {

using namespace DrivingSchool;

/// The spawner only serves the arena by itself, so the school asks it for the player's car, softens that and
/// points the camera at it.
class LearnerCarSupply : public Component {
public:
    Ref<DrivingSchoolLessonManager> manager;
    Ref<CameraSmoothFollow> camera;

private:
    // The order matters: the car is read from the manager after the spawn call, and framing comes
    // before the snap, since framing is what gives the camera its target and distance. With no car
    // the set-up ends early, and OnFrame leaves the camera alone for as long as there is none.
    void OnStart() override {
        VehicleSpawnManager::Instance()->SpawnSelectedVehicle();
        VehicleController* car = manager->playerVehicle;
        if (!car) return;
        // A key is all or nothing, and a racing throttle would leave no time to park.
        car->maxAcceleration *= 0.42f;
        // Both factors scale the car's own figures, so differences between cars remain: a reverse
        // acceleration of 8 becomes 2.
        car->reverseAcceleration *= 0.25f;
        car->Object().Add<VehicleTagger>();
        manager->PlaceVehicleAtStart();
        FrameFromAbove(car->Object());
        camera->SnapBehindTarget();
        // Snaps again at each briefing, so the camera doesn't have to travel across the grounds
        // when a lesson puts the car back.
        manager->OnLessonBriefing.Subscribe(camera.Get(), &CameraSmoothFollow::SnapBehindTarget);
    }

    void OnFrame() override {
        if (manager->playerVehicle) FrameFromAbove(manager->playerVehicle->Object());
    }

    /// From high up, and higher still while the next mark lies behind the car.
    void FrameFromAbove(SceneObject& car) const {
        // The marshal is looked up on this component's own object, so BuildSchoolScene has to add
        // both to the same one.
        const DrivingCriterion* next = Object().Get<CourseMarshal>()->NextCriterion();
        // Counts stop boxes alone; a gate behind the car doesn't raise the camera. The half metre
        // of slack keeps a box level with the car from counting: a local z of -0.3 is not behind,
        // -3 is.
        const bool isBehind = next && next->stopBox && car.PointToLocal(next->stopBox->Object().Position()).z < -0.5f;
        const Vec3 size = car.Get<BoxCollider>()->size;
        camera->target = car;
        // Measured from the car's collider, so long cars get more room: a 4.5 m car is filmed from
        // 11.5 m, or from 19.5 m while the box lies behind it.
        camera->distance = size.z + (isBehind ? 15 : 7);
        camera->height = size.y + (isBehind ? 21 : 5);
        camera->aimHeight = isBehind ? -4 : 1.6f;
        camera->idleShake = camera->speedShake = 0;
    }
};

DrivingSchoolLessonManager& AddLessonManager() {
    auto& manager = Scene::CreateWith<DrivingSchoolLessonManager>("DrivingSchoolLessonManager");
    manager.instructor = Scene::CreateWith<DrivingSchoolInstructor>("Instructor");
    manager.autoCloseBriefingAfterSeconds = 8;

    auto& bootstrap = manager.Object().Add<DrivingSchoolSceneBootstrap>();
    bootstrap.autoStartDelay = 0.4f;
    bootstrap.vehicleMode = manager.Object().Add<DrivingSchoolVehicleMode>();
    bootstrap.vehicleMode->topSpeedLimitKph = 42;
    return manager;
}

}  // namespace

// The manager comes first because the courses add their lessons to it and wire the hill's lines to
// its methods. The supply needs the chase camera, and the school screens need the marshal.
void BuildSchoolScene() {
    AddProcessServices();
    // A lesson has one learner, whatever was played before.
    GameSettingsManager::Instance()->SetGameMode(GameSettingsManager::GameMode::SinglePlayer);

    DrivingSchoolLessonManager& manager = AddLessonManager();
    SceneObject& grounds = Scene::Create("Showgrounds");
    school::BuildShowgrounds(grounds);
    school::BuildCourses(grounds, school::TheSchoolPlan(), manager);

    auto& supply = manager.Object().Add<LearnerCarSupply>();
    supply.manager = manager;
    supply.camera = AddChaseCamera();
    // LearnerCarSupply sets distance and height itself in this scene, so the chase framing that
    // AddChaseCamera puts on the same object is turned off.
    supply.camera->Object().Get<ChaseFraming>()->SetEnabled(false);

    auto& marshal = manager.Object().Add<CourseMarshal>();
    marshal.manager = manager;
    AddSchoolScreens(marshal);
    AddTouchControls();
    AddSettingsAndMusicPill();
}

}  // namespace gravlin
