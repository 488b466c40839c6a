#pragma once

#include <map>

#include "gameplay/cinematics/cinematic_camera.h"
#include "platform/input/key.h"
#include "platform/scene/singleton.h"

namespace gravlin {

class Canvas;
class Picture;
class VehicleController;

/// Runs the cinematic cameras: which one is on air, the cuts that the car's moves earn, recording mode with its
/// preview, and the hidden interface.
class CameraDirector : public Component, public Singleton<CameraDirector> {
public:
    Ref<SceneObject> defaultTarget;
    Key recordingToggleKey = Key::BackQuote;
    float previewWidth = 320;  ///< canvas units
    float previewHeight = 180;
    Vec2 previewAnchorMin{1, 1};  ///< these four have y running up the screen
    Vec2 previewAnchorMax{1, 1};
    Vec2 previewPivot{1, 1};
    Vec2 previewPosition{-20, -20};
    float nearMissDuration = 1.5f;  ///< s
    float burnoutMomentDuration = 3;
    float driftMomentDuration = 2.5f;
    bool autoDirectorEnabled = false;
    Key autoDirectorToggleKey = Key::F9;
    Ref<Picture> previewImage;  ///< made at the start unless the scene brings one

    Event<CinematicMode> OnCameraChanged;
    Event<bool> OnRecordingModeChanged;
    Event<bool> OnAutoDirectorChanged;

    void Register(CinematicCamera& camera);
    void FindCameras();
    void SetTarget(SceneObject* newTarget);
    void BindVehicle(VehicleController* vehicle);

    void SwitchToMode(CinematicMode mode);
    void NextCamera() { StepCamera(1); }
    void PreviousCamera() { StepCamera(-1); }
    /// Cuts to a camera, and back after `duration` unless the player has switched meanwhile.
    void TriggerMoment(CinematicMode mode, float duration);

    void SetRecordingMode(bool enabled);
    void SetAutoDirectorEnabled(bool enabled);

    /// None while the player's own camera has the screen.
    CinematicCamera* ActiveCamera() const { return activeCamera; }
    /// What recording mode previews and captures: the active camera, or before any was chosen, the chase camera.
    CinematicCamera* RecordedCamera() const {
        return activeCamera ? activeCamera.Get() : CameraFor(CinematicMode::Chase);
    }
    bool IsAutoDirectorEnabled() const { return autoDirectorEnabled; }
    bool IsRecordingModeActive() const { return recordingModeActive; }
    Picture* GetPreviewImage() const { return previewImage; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

    CinematicCamera* CameraFor(CinematicMode mode) const;
    void StepCamera(int step);
    void ReadFunctionKeys();
    void OfferMoment(CinematicMode mode, float duration);
    Routine MomentRoutine(CinematicMode mode, float duration);

    void EnsurePreview();
    void RefreshPreview();
    void SetInterfaceHidden(bool hidden);

    std::vector<Ref<CinematicCamera>> registeredCameras;
    std::map<CinematicMode, Ref<CinematicCamera>> cameraMap;
    Ref<CinematicCamera> activeCamera;
    Ref<VehicleController> playerVehicle;
    RoutineHandle momentRoutine;
    bool recordingModeActive = false;
    bool captureModeActive = false;  ///< the interface is hidden
    Ref<Canvas> previewCanvas;
    std::vector<Ref<Canvas>> hiddenCanvases;
};

}  // namespace gravlin
