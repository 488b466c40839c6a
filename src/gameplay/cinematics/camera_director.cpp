/*
 * Chooses which registered camera is on air and drives it. Each frame reads the keys and looks for
 * a car to bind; after the frame the active camera is ticked, or every registered one while
 * recording. Keys, steps and the car's own moments all change the picture through SwitchToMode,
 * the one place that sets activeCamera. The car's events get there by way of OfferMoment, which
 * drops them unless the auto director is on, and a timed routine that cuts back afterwards.
 */
#include "gameplay/cinematics/camera_director.h"

#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/input/game_input.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"

namespace gravlin {

void CameraDirector::OnCreate() {
    ClaimInstance();
}

void CameraDirector::OnStart() {
    SetTarget(defaultTarget);
    // With no camera registered yet there is nothing to cut to, and SwitchToMode would only log a
    // warning.
    if (!registeredCameras.empty()) SwitchToMode(CinematicMode::Chase);
    EnsurePreview();
}

void CameraDirector::OnDestroy() {
    // Some canvases outlive the scene, and nobody would be left to show them again.
    SetInterfaceHidden(false);
    // Set only when EnsurePreview built the canvas itself; a preview picture that came with the
    // scene is left alone.
    if (previewCanvas) previewCanvas->Object().Destroy();
}

void CameraDirector::OnFrame() {
    const VehicleSpawnManager* spawner = VehicleSpawnManager::Instance();
    // The car may spawn long after the director starts, so it is asked for each frame until one is
    // bound.
    if (!playerVehicle && spawner) BindVehicle(spawner->SpawnedVehicle());
    if (GameInput::GetKeyDown(recordingToggleKey)) SetRecordingMode(!recordingModeActive);
    if (GameInput::GetKeyDown(Key::Tab)) SetInterfaceHidden(!captureModeActive);
    if (GameInput::GetKeyDown(autoDirectorToggleKey)) SetAutoDirectorEnabled(!autoDirectorEnabled);
    ReadFunctionKeys();
}

void CameraDirector::OnAfterFrame() {
    const bool isBurningOut = playerVehicle && playerVehicle->isBurningOut;
    const float driftAmount = playerVehicle ? playerVehicle->currentDriftAmount : 0;
    for (CinematicCamera* camera : registeredCameras) {
        // While recording, the cameras that are off air are ticked too, so that their views keep
        // up with the car.
        if (camera && (recordingModeActive || camera == activeCamera))
            camera->Tick(Time::Delta(), isBurningOut, driftAmount);
    }
    if (recordingModeActive) RefreshPreview();
}

void CameraDirector::ReadFunctionKeys() {
    if (GameInput::GetKey(Key::LeftShift)) return;
    for (int mode = 0; mode <= static_cast<int>(CinematicMode::Free); ++mode) {
        // Relies on the function keys and the modes both being numbered in sequence: Drone is 0
        // and answers to F1, Hood is 3 and answers to F4, Free is 7 and answers to F8.
        if (GameInput::GetKeyDown(Key{static_cast<int>(Key::F1) + mode})) return SwitchToMode(CinematicMode{mode});
    }
}

void CameraDirector::Register(CinematicCamera& camera) {
    if (std::ranges::count(registeredCameras, &camera, &Ref<CinematicCamera>::Get) == 0)
        registeredCameras.push_back(camera);
    // The first camera of a mode holds its place in the map. A later one of the same mode joins
    // the list, where it gets targets and is ticked while recording, but CameraFor does not return
    // it as long as the first exists.
    if (!CameraFor(camera.mode)) cameraMap[camera.mode] = camera;
    // A camera that registers after the car was bound would otherwise have missed BindVehicle's
    // SetTarget.
    if (playerVehicle) camera.SetTarget(&playerVehicle->Object());
}

void CameraDirector::FindCameras() {
    registeredCameras.clear();
    cameraMap.clear();
    for (CinematicCamera* camera : CinematicCamera::All()) Register(*camera);
}

CinematicCamera* CameraDirector::CameraFor(CinematicMode mode) const {
    const auto found = cameraMap.find(mode);
    return found == cameraMap.end() ? nullptr : found->second.Get();
}

void CameraDirector::SetTarget(SceneObject* newTarget) {
    for (CinematicCamera* camera : registeredCameras) {
        if (camera) camera->SetTarget(newTarget);
    }
}

void CameraDirector::BindVehicle(VehicleController* vehicle) {
    // Binding the same car again would subscribe a second time to its events.
    if (vehicle == playerVehicle) return;
    if (VehicleController* previous = playerVehicle) {
        // The old car may still be driving about, and its moves must no longer cause cuts.
        for (Event<>* event : {&previous->OnNearMiss, &previous->OnBurnoutStart, &previous->OnDriftEnter})
            event->Unsubscribe(this);
    }
    playerVehicle = vehicle;
    SetTarget(vehicle ? &vehicle->Object() : nullptr);
    if (!vehicle) return;
    vehicle->OnNearMiss.Subscribe(this, [this] { OfferMoment(CinematicMode::Judge, nearMissDuration); });
    vehicle->OnBurnoutStart.Subscribe(this, [this] { OfferMoment(CinematicMode::Chase, burnoutMomentDuration); });
    vehicle->OnDriftEnter.Subscribe(this, [this] { OfferMoment(CinematicMode::Wheel, driftMomentDuration); });
}

void CameraDirector::SwitchToMode(CinematicMode mode) {
    CinematicCamera* next = CameraFor(mode);
    // A mode without a camera leaves the present picture on air and raises no event.
    if (!next) return Log::Warning("[CameraDirector] No camera registered for mode {}", NameOf(mode));
    // The outgoing camera sleeps, except while recording, when its own capture texture still needs
    // it awake.
    if (activeCamera && activeCamera != next && !recordingModeActive) activeCamera->Object().SetActive(false);
    activeCamera = next;
    next->Object().SetActive(true);
    if (Camera* camera = next->CameraComponent())
        camera->target = recordingModeActive ? next->CaptureTexture() : nullptr;
    OnCameraChanged.Raise(mode);
}

void CameraDirector::StepCamera(int step) {
    // Cameras that are gone are dropped first, so the index counts live ones and the dereference
    // below is valid.
    std::erase_if(registeredCameras, [](const CinematicCamera* camera) { return !camera; });
    const int count = registeredCameras.size();
    if (count == 0) return;
    const auto active = std::ranges::find(registeredCameras, activeCamera.Get(), &Ref<CinematicCamera>::Get);
    const int index = active == registeredCameras.end() ? -1 : active - registeredCameras.begin();
    // Adding 2 * count keeps the left side of % from going negative. Back from the first of five
    // gives (0 - 1 + 10) % 5 = 4, the last; with one camera and none active, (-1 - 1 + 2) % 1 = 0.
    SwitchToMode(registeredCameras[(index + step + 2 * count) % count]->mode);
}

void CameraDirector::SetAutoDirectorEnabled(bool enabled) {
    autoDirectorEnabled = enabled;
    OnAutoDirectorChanged.Raise(enabled);
}

void CameraDirector::OfferMoment(CinematicMode mode, float duration) {
    if (autoDirectorEnabled && CameraFor(mode)) TriggerMoment(mode, duration);
}

void CameraDirector::TriggerMoment(CinematicMode mode, float duration) {
    momentRoutine.Stop();
    momentRoutine = StartRoutine(MomentRoutine(mode, duration));
}

Routine CameraDirector::MomentRoutine(CinematicMode mode, float duration) {
    if (activeCamera && activeCamera->mode == mode) co_return;
    // Noted before the cut, because SwitchToMode overwrites activeCamera.
    const Ref<CinematicCamera> before = activeCamera;
    SwitchToMode(mode);
    co_await Seconds(duration);
    // Cuts back only if the moment's camera is still on air. If a near miss cut to Judge and the
    // player pressed F5 within its 1.5 s, Crowd is active and stays. Chase stands in when nothing
    // was on air before.
    if (activeCamera && activeCamera == CameraFor(mode)) SwitchToMode(before ? before->mode : CinematicMode::Chase);
}

void CameraDirector::SetRecordingMode(bool enabled) {
    recordingModeActive = enabled;
    OnRecordingModeChanged.Raise(enabled);
    // Goes through every camera that exists, sleeping ones included, since those are the ones
    // recording has to wake.
    for (CinematicCamera* camera : CinematicCamera::All()) {
        if (!camera->CameraComponent()) continue;
        camera->SetRecordingEnabled(enabled);
        // When recording ends, all but the active camera go back to sleep.
        camera->Object().SetActive(enabled || camera == activeCamera);
    }
    RefreshPreview();
}

}  // namespace gravlin
