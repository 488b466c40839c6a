#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

namespace gravlin {

class Camera;
class RenderTexture;

enum class CinematicMode { Drone, Chase, Wheel, Hood, Crowd, Judge, Helicopter, Free };

std::string_view NameOf(CinematicMode mode);

/// One broadcast camera. It sleeps until the director wakes it, and moves only when ticked.
class CinematicCamera : public Component {
public:
    CinematicMode mode = CinematicMode::Chase;
    Ref<SceneObject> target;

    Vec3 droneOffset{0, 10, -6};   ///< m, in the car's axes, like the other offsets
    float droneSmoothTime = 0.4f;  ///< s, like the other smooth times
    Vec3 chaseOffset{0, 2.2f, -5.5f};
    float chaseSmoothTime = 0.12f;
    float chaseShakeIntensity = 0.15f;
    float wheelSmoothTime = 0.15f;
    Vec3 hoodOffset{0, 0.7f, 1.8f};
    float hoodSmoothTime = 0.1f;
    float helicopterOrbitRadius = 12;    ///< m
    float helicopterHeight = 14;         ///< m
    float helicopterOrbitSpeed = 0.15f;  ///< rad/s
    float helicopterSmoothTime = 0.35f;
    float freeCamSpeed = 25;           ///< m/s
    float freeCamLookSensitivity = 3;  ///< degrees a unit of look input
    int captureWidth = 320;
    int captureHeight = 180;
    LayerMask cullingMask = kAllLayers;  ///< while recording
    bool fitsOffsetsToTarget = false;    ///< measures each new target and sets the hood and chase offsets to suit it
    float framedHeight = 0;  ///< m round the car that a fixed camera zooms to fill its picture with; 0: no zoom

    /// Every cinematic camera that exists.
    static std::vector<CinematicCamera*> All();

    Camera* CameraComponent() const { return camera; }
    const std::shared_ptr<RenderTexture>& CaptureTexture() const { return captureTexture; }
    bool IsFreeCam() const { return mode == CinematicMode::Free; }

    void Tick(float deltaTime, bool isBurningOut, float driftIntensity);
    void SetTarget(SceneObject* newTarget);
    void SetRecordingEnabled(bool enabled);
    void EnsureCaptureTexture(int width, int height);

private:
    void OnCreate() override;
    void OnStart() override;

    void Chase(Pose car, float dt, bool isBurningOut, float driftIntensity);
    void RideBesideWheel(Pose car, float dt);
    void Orbit(Vec3 car, float dt);
    void Watch(Vec3 car);
    void Fly(float dt);
    void ApplyFollowPose(Vec3 desired, Vec3 lookPoint, float smoothTime, float dt);

    Ref<Camera> camera;
    std::shared_ptr<RenderTexture> captureTexture;
    Vec3 velocity{0};
    float yaw = 0;  ///< degrees
    float pitch = 0;
    float orbitAngle = 0;  ///< radians
};

}  // namespace gravlin
