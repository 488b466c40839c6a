#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/scene_object.h"
#include "vehicles/split_screen/player_camera.h"

namespace gravlin {

class VehicleController;

/// The chase camera of one player. It moves in the physics step, so that it is drawn in step with the car. Lengths are
/// metres, angles degrees and rates 1/s.
class CameraSmoothFollow : public PlayerCamera {
public:
    Ref<SceneObject> target;
    float distance = 7;
    float height = 3;
    float aimHeight = 0;       ///< above the target's origin, of the point that it looks at
    float smoothness = 0.12f;  ///< share of the way to its place that it covers in a step

    float idleShake = 0.015f;
    float speedShake = 0.03f;
    float driftShake = 0.07f;
    float burnoutShake = 0.09f;
    float shakeFrequency = 22;

    float nearMissRadius = 7;
    float nearMissZoomDistance = 4.5f;
    float nearMissZoomHeight = 1.2f;
    float nearMissLerpRate = 6;  ///< of every change of height
    LayerMask nearMissLayers = kAllLayers;
    std::vector<std::string> nearMissTags{"Wall", "Barrier", "Cone", "TrackEdge"};

    float burnoutDistance = 5;
    float burnoutHeight = 1.1f;
    float burnoutSideOffset = 1.2f;
    float burnoutLerpRate = 4;  ///< of every change of distance and side offset

    float lookSensitivity = 0.25f;  ///< degrees a pixel
    float minPitch = -10;
    float maxPitch = 60;
    float lookReturnLerp = 6;
    std::string lookButton = "Fire2";
    float scrollZoomSensitivity = 1.5f;  ///< m a notch
    float minDistance = 2;
    float maxDistance = 20;
    bool captureMouseWhileOrbiting = true;
    bool limitCursorToPrimaryView = true;

    std::string busVehicleNameMatch = "School Run";
    float busExtraDistance = 6;
    float busExtraHeight = 2.5f;
    float busLerpRate = 4;

    void BindToVehicle();
    void HandleVehicleSpawned(VehicleController* vehicle);
    /// Jumps to its resting place behind the target.
    void SnapBehindTarget();

    /// How close the call is, up to 1; none when there is no near miss.
    std::optional<float> CheckNearMiss() const;
    bool IsPrimaryView() const;
    bool IsCurrentVehicleBus() const;
    void CaptureCursor();
    void ReleaseCursor();

private:
    struct Framing {
        float distance = 0;
        float height = 0;
        float side = 0;
    };

    void OnEnable() override;
    void OnStart() override { BindToVehicle(); }
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

    Framing WantedFraming(bool isBurningOut);
    void EaseFraming(const Framing& wanted);
    void MoveIntoPlace(float share);
    void HandleOrbitInput();
    void HandleScrollZoom();
    void UpdateShake(float speed, bool isDrifting, bool isBurningOut);
    std::vector<std::string> CollectVehicleNameCandidates() const;

    Ref<VehicleController> playerVehicle;
    Vec3 shakeOffset;
    float currentDistance = 0;
    float currentHeight = 0;
    float currentSideOffset = 0;
    double lastNearMissTime = 0;  ///< game time, s
    Vec2 pendingLook;             ///< pixels since the last step; frames and steps do not come in pairs
    float orbitYaw = 0;
    float orbitPitch = 0;
    bool isOrbiting = false;
    float currentBusExtraDistance = 0;
    float currentBusExtraHeight = 0;
    float scrollDistanceOffset = 0;
};

}  // namespace gravlin
