/*
 * Poses one camera according to its mode. At the start it makes its capture texture, registers
 * with the director and goes to sleep; after that it moves when Tick is called, which does nothing
 * without both a target and a Camera. The modes that travel with the car work out a place and a
 * point to look at and leave the easing to ApplyFollowPose. Crowd and Judge turn on the spot, and
 * Free flies by the player's input.
 */
#include "gameplay/cinematics/cinematic_camera.h"

#include "gameplay/cinematics/camera_director.h"
#include "gameplay/cinematics/camera_mounts.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "vehicles/input/game_input.h"

namespace gravlin {
namespace {

constexpr float kTurnRate = 12;  ///< 1/s, at which a following camera swings onto its subject
constexpr float kBurnoutShake = 2.5f;
constexpr float kCalmDrift = 0.3f;  ///< the chase camera is steady up to this drift amount
constexpr float kShakeFrequency = 10;
constexpr float kFreeBoost = 2.5f;
constexpr float kSteepestPitch = 89;
constexpr Vec3 kFreeStartOffset{0, 4, -8};
constexpr float kFreeStartPitch = 10;
constexpr float kTightestZoom = 6, kWidestZoom = 55;  ///< degrees
/// s. Just over a clip's frame, so the preview shows the frames that are captured and has none drawn for itself.
constexpr float kPreviewInterval = 0.045f;

/// A point ahead of the car that does not dive with its nose.
Vec3 PointAhead(Pose car, float distance, float leastHeight) {
    Vec3 point = car.position + car.rotation * kForward * distance;
    // A point 20 m ahead of a car nosing down by 10 degrees lies about 3.5 m below it, which would
    // tip the view into the road; the floor holds it leastHeight above the car's origin.
    point.y = std::max(point.y, car.position.y + leastHeight);
    return point;
}

/// It moves with the car, as the driver's own camera does, rather than standing or flying on its own.
bool FollowsTarget(CinematicMode mode) {
    switch (mode) {
        case CinematicMode::Drone:
        case CinematicMode::Chase:
        case CinematicMode::Wheel:
        case CinematicMode::Hood:
        case CinematicMode::Helicopter: return true;
        case CinematicMode::Crowd:
        case CinematicMode::Judge:
        case CinematicMode::Free: return false;
    }
    return false;
}

Vec3 Shake(float amount) {
    const float u = Time::Now() * kShakeFrequency;
    // Each axis samples the noise along a different line, so the three do not move in step. The
    // sideways swing has twice the weight of the others.
    return amount * Vec3((Noise(u, 0) - 0.5f) * 2, Noise(0, u) - 0.5f, Noise(u, u) - 0.5f);
}

}  // namespace

std::string_view NameOf(CinematicMode mode) {
    // Indexed by the mode's value, so the names must keep the order of the enum.
    constexpr std::string_view kNames[] = {"Drone", "Chase", "Wheel", "Hood", "Crowd", "Judge", "Helicopter", "Free"};
    return kNames[static_cast<int>(mode)];
}

std::vector<CinematicCamera*> CinematicCamera::All() {
    return Scene::FindAll<CinematicCamera>(Inactive::Include);
}

void CinematicCamera::OnCreate() {
    // Sleeping children are searched too, as the lens may sit on an object that is switched off.
    camera = Object().GetBelow<Camera>(Inactive::Include);
}

void CinematicCamera::OnStart() {
    EnsureCaptureTexture(captureWidth, captureHeight);
    if (CameraDirector* director = CameraDirector::Instance()) director->Register(*this);
    Object().SetActive(false);
}

void CinematicCamera::EnsureCaptureTexture(int width, int height) {
    // An unchanged size keeps the texture, so pointers that others hold to it stay current.
    if (captureTexture && captureTexture->Width() == width && captureTexture->Height() == height) return;
    // Has to be found out before the texture is replaced. A camera that was drawing into the old
    // one is moved to the new one below; otherwise it would go on filling a texture that
    // CaptureTexture no longer returns.
    const bool recording = camera && captureTexture && camera->target == captureTexture;
    captureTexture = std::make_shared<RenderTexture>(width, height);
    captureTexture->showsFor = kPreviewInterval;
    if (recording) camera->target = captureTexture;
}

void CinematicCamera::SetRecordingEnabled(bool enabled) {
    if (!camera) return;
    camera->target = enabled ? captureTexture : nullptr;
    // The camera's own layer mask applies while recording; off recording it draws every layer.
    camera->cullingMask = enabled ? cullingMask : kAllLayers;
}

void CinematicCamera::SetTarget(SceneObject* newTarget) {
    target = newTarget;
    // One that follows the car is watched in place of the driver's own camera, so the car's smoke gives way to it
    // as to the driver's; the crowd's and the judge's stand where people do and see the smoke as they would.
    if (camera) camera->keepInSight = FollowsTarget(mode) ? target : nullptr;
    // A null target also clears keepInSight above, while the offsets and the pose stay as they
    // were.
    if (!target) return;
    if (fitsOffsetsToTarget) {
        // A car without meshes gives no mount, and the offset in use is kept.
        hoodOffset = HoodMount(*target).value_or(hoodOffset);
        chaseOffset = ChaseMount(*target).value_or(chaseOffset);
    }
    // A free camera gets only a starting place, 8 m behind the target and 4 m above it, looking 10
    // degrees down. Fly carries on from this yaw and pitch and no longer follows the car.
    if (IsFreeCam()) {
        yaw = ToEuler(target->Rotation()).y;
        pitch = kFreeStartPitch;
        Object().SetPosition(target->Position() + target->DirectionToWorld(kFreeStartOffset));
    }
}

void CinematicCamera::Tick(float deltaTime, bool isBurningOut, float driftIntensity) {
    if (!target || !camera) return;
    const Pose car = target->DrawnPose();
    switch (mode) {
        case CinematicMode::Drone:
            return ApplyFollowPose(car.position + car.rotation * droneOffset, car.position + kUp, droneSmoothTime,
                                   deltaTime);
        case CinematicMode::Chase: return Chase(car, deltaTime, isBurningOut, driftIntensity);
        case CinematicMode::Wheel: return RideBesideWheel(car, deltaTime);
        case CinematicMode::Hood:
            return ApplyFollowPose(car.position + car.rotation * hoodOffset, PointAhead(car, 20, 0.5f), hoodSmoothTime,
                                   deltaTime);
        case CinematicMode::Crowd:
        case CinematicMode::Judge: return Watch(car.position);
        case CinematicMode::Helicopter: return Orbit(car.position, deltaTime);
        case CinematicMode::Free: return Fly(deltaTime);
    }
}

void CinematicCamera::Chase(Pose car, float dt, bool isBurningOut, float driftIntensity) {
    // A burnout shakes at a fixed level whatever the drift. With the default intensity the amount
    // is 0.15 * 2.5 = 0.375, against 0.075 for a drift of 0.5; a drift of 0.3 or less does not
    // shake at all.
    const float level = isBurningOut ? kBurnoutShake : driftIntensity;
    const bool shakes = level > kCalmDrift && chaseShakeIntensity > 0;
    // The shake moves the place to be reached, not the camera itself, so the spring softens it.
    const Vec3 offset = chaseOffset + (shakes ? Shake(chaseShakeIntensity * level) : Vec3(0));
    ApplyFollowPose(car.position + car.rotation * offset, PointAhead(car, 10, 1.2f), chaseSmoothTime, dt);
}

void CinematicCamera::RideBesideWheel(Pose car, float dt) {
    const SceneObject* found = FindRearWheel(*target);
    // Without a named wheel the car itself serves as the hub, and the camera then rides on the
    // left unless the name begins "RR_".
    const SceneObject& wheel = found ? *found : *target;
    const Vec3 hub = wheel.DrawnPose().position;
    const Vec3 side = car.rotation * (wheel.name.starts_with("RR_") ? kRight : -kRight);
    ApplyFollowPose(hub + side + kUp * 0.15f, hub + car.rotation * kForward * 1.5f + kUp * 0.2f, wheelSmoothTime, dt);
}

void CinematicCamera::Orbit(Vec3 car, float dt) {
    orbitAngle += helicopterOrbitSpeed * dt;
    // The circle lies in world axes, so a turning car does not swing the helicopter round. At 0.15
    // rad/s one lap takes about 42 s.
    const Vec3 around = Vec3(std::sin(orbitAngle), 0, std::cos(orbitAngle)) * helicopterOrbitRadius;
    ApplyFollowPose(car + around + kUp * helicopterHeight, car + kUp * 2.f, helicopterSmoothTime, dt);
}

void CinematicCamera::Watch(Vec3 car) {
    Object().LookAt(car + kUp * 0.5f);
    if (framedHeight <= 0) return;
    camera->subjectDistance = Distance(car, Object().Position());
    // The angle that framedHeight fills at this distance, within the zoom limits. For 6 m at 30 m
    // it is 2 * atan(3 / 30), about 11.4 degrees; at 100 m it would be 3.4 and is held at 6.
    camera->fieldOfView =
        Clamp(2 * Degrees(std::atan2(framedHeight / 2, camera->subjectDistance)), kTightestZoom, kWidestZoom);
}

void CinematicCamera::Fly(float dt) {
    using namespace GameInput;
    // Look input is used as it comes, not scaled by dt; only the travel below is.
    yaw += GetAxis("Mouse X") * freeCamLookSensitivity;
    pitch = Clamp(pitch - GetAxis("Mouse Y") * freeCamLookSensitivity, -kSteepestPitch, kSteepestPitch);
    const Quat rotation = FromEuler(pitch, yaw, 0);
    const float climb = GetKey(Key::E) ? 1 : GetKey(Key::Q) ? -1 : 0;
    // Forward follows the pitch, so looking down and driving on dives, while climbing goes
    // straight up in the world wherever the camera looks.
    const Vec3 way =
        rotation * kForward * GetAxis("Vertical") + Yaw(yaw) * kRight * GetAxis("Horizontal") + kUp * climb;
    const float speed = freeCamSpeed * (GetKey(Key::LeftShift) ? kFreeBoost : 1);
    Object().SetPose({Object().Position() + way * speed * dt, rotation});
}

void CinematicCamera::ApplyFollowPose(Vec3 desired, Vec3 lookPoint, float smoothTime, float dt) {
    // A paused frame can bring a dt of zero, so both it and the smooth time are kept above zero
    // before they reach the spring. The velocity member carries the spring's motion from one tick
    // to the next.
    dt = std::max(dt, 0.0001f);
    Pose pose = Object().WorldPose();
    pose.position = SpringToward(pose.position, desired, velocity, std::max(smoothTime, 0.01f), dt);
    const Vec3 toSubject = lookPoint - pose.position;
    // Within about 3 cm of the look point there is no dependable direction, so the rotation is
    // left alone. The exponential makes the turn equally quick at any frame rate: at 60 frames a
    // second each covers 1 - exp(-0.2), about 18 percent of what is left.
    if (LengthSquared(toSubject) > 0.001f)
        pose.rotation = Slerp(pose.rotation, Facing(toSubject), 1 - std::exp(-kTurnRate * dt));
    Object().SetPose(pose);
}

}  // namespace gravlin
