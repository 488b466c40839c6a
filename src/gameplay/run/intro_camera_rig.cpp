/*
 * Blends the opening shot into the player's view by one value, swing, which follows the animator
 * from 1 to 0, and switches its own object off on arrival.
 */
#include "gameplay/run/intro_camera_rig.h"

#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"

namespace gravlin {
namespace {

// At the default 145 degrees, a swing of 0.004 leaves about 0.6 degrees to turn.
constexpr float kArrived = 0.004f;
constexpr float kBonnetHeight = 0.8f;  ///< m

}  // namespace

void IntroCameraRig::OnAfterFrame() {
    const Animator& animator = *Object().Get<Animator>();
    if (!animator.IsEnabled() || swing < kArrived) return Object().SetActive(false);

    Camera& shot = *Object().Get<Camera>();
    const Camera* playersView = Camera::Main();
    const VehicleSpawnManager* spawner = VehicleSpawnManager::Instance();
    shot.SetEnabled(playersView && spawner && spawner->SpawnedVehicle());
    if (!shot.IsEnabled()) return;

    swing = SpringToward(swing, animator.Pose().shapeWeights.x, swingSpeed, swingTime, Time::Delta());
    const Vec3 car = spawner->SpawnedVehicle()->Object().DrawnPose().position;
    const Pose view = playersView->Object().DrawnPose();
    const Quat turn = Yaw(-openingAngle * swing);
    // At swing 1 a view 6 m back and 2 m up becomes 4.8 m and 0.9 m; at 0 turn and scale change
    // nothing, so the cut to the player's camera does not jump.
    const Vec3 position = car + turn * (view.position - car) * Lerp(Vec3{1}, {closeness, lowness, closeness}, swing);
    Object().SetPose({position, Slerp(turn * view.rotation, Facing(car + kUp * kBonnetHeight - position), swing)});
    shot.fieldOfView = playersView->fieldOfView;
}

}  // namespace gravlin
