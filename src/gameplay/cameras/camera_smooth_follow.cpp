/*
 * Keeps a camera behind one player's vehicle, which it learns of from the spawn manager. Frames
 * only gather input and retry the binding while there is no target; the physics step does the
 * moving. Each step eases the framing towards a burnout, near-miss or normal view, updates the
 * orbit angles and the shake, and then combines them all into one position. Extra room for a bus
 * and the scroll zoom are added on top of that framing.
 */
#include "gameplay/cameras/camera_smooth_follow.h"

#include "game_state/scene_transition_payload.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"
#include "vehicles/driving/near_miss.h"
#include "vehicles/input/game_input.h"
#include "vehicles/profiles/vehicle_customizer.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"
#include "vehicles/split_screen/split_screen_camera_manager.h"

namespace gravlin {
namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr float kLeastDistance = 0.1f;

constexpr float kNearMissSpeed = 30;      ///< km/h
constexpr float kClosestNearMiss = 0.3f;  ///< m, which gives the full zoom
constexpr float kWeakestNearMiss = 0.05f;
constexpr float kNearMissFadeTime = 0.4f;   ///< s
constexpr float kNearMissAfterglow = 0.3f;  ///< share of the zoom that the fade starts from

constexpr float kSlideShakeShare = 0.4f;
constexpr float kSpeedShakeShare = 0.5f;
constexpr float kFullShakeSpeed = 220;  ///< km/h
constexpr double kShakeLoop = 600;      ///< s; keeps the noise's argument small enough for a float

}  // namespace

void CameraSmoothFollow::BindToVehicle() {
    VehicleSpawnManager* spawner = VehicleSpawnManager::Instance();
    if (!spawner) return;
    auto& spawned = playerId == 2 ? spawner->OnVehicleSpawnedP2 : spawner->OnVehicleSpawned;
    // OnFrame calls this again and again while there is no target, so the old subscription is
    // dropped first to keep just one.
    spawned.Unsubscribe(this);
    spawned.Subscribe(this, [this](VehicleController& vehicle) { HandleVehicleSpawned(&vehicle); });
    // The vehicle may have spawned before this camera subscribed, so the current one is taken over
    // as well. A null clears the target, and OnFrame keeps trying.
    HandleVehicleSpawned(playerId == 2 ? spawner->SpawnedVehicleP2() : spawner->SpawnedVehicle());
}

void CameraSmoothFollow::HandleVehicleSpawned(VehicleController* vehicle) {
    playerVehicle = vehicle;
    target = vehicle ? &vehicle->Object() : nullptr;
    // The driver never loses the car in its own smoke.
    if (Camera* camera = Object().Get<Camera>()) camera->keepInSight = target;
}

// Skips the easing of distance, height and bus room, and moves the whole way with a share of 1.
// Scroll zoom, side offset and shake stay as they are.
void CameraSmoothFollow::SnapBehindTarget() {
    if (!target) return;
    const bool isBus = IsCurrentVehicleBus();
    currentDistance = distance;
    currentHeight = height;
    currentBusExtraDistance = isBus ? busExtraDistance : 0;
    currentBusExtraHeight = isBus ? busExtraHeight : 0;
    MoveIntoPlace(1);
}

void CameraSmoothFollow::OnEnable() {
    currentSideOffset = 0;
    currentDistance = distance;
    currentHeight = height;
    BindToVehicle();
}

void CameraSmoothFollow::OnDisable() {
    // The exchange comes first in the condition, so orbiting ends even when this view has no say
    // over the cursor.
    if (std::exchange(isOrbiting, false) && captureMouseWhileOrbiting && IsPrimaryView()) ReleaseCursor();
    if (VehicleSpawnManager* spawner = VehicleSpawnManager::Instance()) {
        spawner->OnVehicleSpawned.Unsubscribe(this);
        spawner->OnVehicleSpawnedP2.Unsubscribe(this);
    }
}

void CameraSmoothFollow::OnFrame() {
    if (!target) BindToVehicle();
    HandleScrollZoom();
    // Look input is summed over frames and used up by the next physics step, so none is lost or
    // counted twice when the two rates differ. Frames in which no time passes add nothing, which
    // avoids a jump afterwards.
    if (isOrbiting && Time::Delta() > 0) pendingLook += GameInput::Look();
}

void CameraSmoothFollow::OnPhysicsStep() {
    if (!target) return;
    const VehicleController* car = playerVehicle;
    const bool isBurningOut = car && car->isBurningOut;
    // Framing, orbit and shake are updated before MoveIntoPlace, which reads the results of all
    // three.
    EaseFraming(WantedFraming(isBurningOut));
    HandleOrbitInput();
    UpdateShake(car ? car->currentSpeed : 0, car && car->isDrifting, isBurningOut);
    MoveIntoPlace(smoothness);
}

CameraSmoothFollow::Framing CameraSmoothFollow::WantedFraming(bool isBurningOut) {
    // A burnout outranks a near miss, which is not even looked for meanwhile.
    if (isBurningOut) return {burnoutDistance, burnoutHeight, burnoutSideOffset};
    const std::optional<float> nearMiss = CheckNearMiss();
    if (nearMiss) lastNearMissTime = Time::Now();
    // During a near miss its strength is the zoom. Afterwards the zoom fades from 0.3 to 0 over
    // 0.4 s: 0.1 s after the last one it is 0.3 * 0.75 = 0.225.
    const float zoom =
        nearMiss.value_or(kNearMissAfterglow * Progress(kNearMissFadeTime, 0, Time::Now() - lastNearMissTime));
    return {Lerp(distance, nearMissZoomDistance, zoom), Lerp(height, nearMissZoomHeight, zoom)};
}

void CameraSmoothFollow::EaseFraming(const Framing& wanted) {
    const bool isBus = IsCurrentVehicleBus();
    currentDistance = Lerp(currentDistance, wanted.distance, burnoutLerpRate * kStep);
    currentHeight = Lerp(currentHeight, wanted.height, nearMissLerpRate * kStep);
    currentSideOffset = Lerp(currentSideOffset, wanted.side, burnoutLerpRate * kStep);
    // Bus room is eased apart from the rest, so it adds to any framing instead of replacing it.
    currentBusExtraDistance = Lerp(currentBusExtraDistance, isBus ? busExtraDistance : 0, busLerpRate * kStep);
    currentBusExtraHeight = Lerp(currentBusExtraHeight, isBus ? busExtraHeight : 0, busLerpRate * kStep);
}

void CameraSmoothFollow::MoveIntoPlace(float share) {
    // The limits apply to the sum, so a bus or a long scroll cannot push the camera past them. The
    // lower one is at least 0.1, which keeps the camera off its pivot even if `minDistance` is
    // zero.
    const float behind = Clamp(currentDistance + currentBusExtraDistance + scrollDistanceOffset,
                               std::max(minDistance, kLeastDistance), maxDistance);
    const Vec3 side = target->Right() * currentSideOffset;
    const Vec3 pivot = target->Position() + kUp * (currentHeight + currentBusExtraHeight) + side + shakeOffset;
    const Vec3 aim = target->Position() + kUp * aimHeight;
    if (isOrbiting) {
        // An orbiting camera is placed directly, without easing, so that it answers the mouse at
        // once. Its aim shifts sideways along with the pivot.
        Object().SetPosition(pivot - FromEuler(orbitPitch, orbitYaw, 0) * kForward * behind);
        Object().LookAt(aim + side);
    } else {
        // Covers only a share of the remaining way per step, which makes the camera trail the
        // vehicle; a share of 1 arrives at once.
        Object().SetPosition(Lerp(Object().Position(), pivot - target->Forward() * behind, share));
        Object().LookAt(aim);
    }
}

std::optional<float> CameraSmoothFollow::CheckNearMiss() const {
    if (!target || !playerVehicle || playerVehicle->currentSpeed < kNearMissSpeed) return std::nullopt;
    const std::optional<float> closest = DistanceToNearMiss(*target, nearMissRadius, nearMissLayers, nearMissTags);
    // Strength falls from 1 at 0.3 m to 0 at the radius: with a radius of 3 m, a gap of 1.65 m
    // gives 0.5. Values up to 0.05 count as no near miss, which lets the fade take over.
    const float strength = closest ? 1 - Progress(kClosestNearMiss, nearMissRadius, *closest) : 0;
    return strength > kWeakestNearMiss ? std::optional(strength) : std::nullopt;
}

void CameraSmoothFollow::UpdateShake(float speed, bool isDrifting, bool isBurningOut) {
    // Sliding ignores speed, and a burnout wins over a drift. Otherwise the shake grows up to 220
    // km/h: at 110 it is `idleShake` plus a quarter of `speedShake`.
    const float amplitude = isDrifting || isBurningOut
                                ? Lerp(idleShake, isBurningOut ? burnoutShake : driftShake, kSlideShakeShare)
                                : idleShake + kSpeedShakeShare * speedShake * Clamp01(speed / kFullShakeSpeed);
    const float phase = std::fmod(Time::Now(), kShakeLoop) * shakeFrequency;
    // Noise of 0.5 means no shift. The two axes read the noise along different lines, so they do
    // not move in step.
    shakeOffset = Vec3{2 * Noise(phase, 0) - 1, 2 * Noise(0, phase) - 1, 0} * amplitude;
}

void CameraSmoothFollow::HandleOrbitInput() {
    // The old state is kept to find the moment of change, so the cursor is touched only when the
    // button goes down or up.
    const bool wasOrbiting = std::exchange(isOrbiting, GameInput::GetButton(lookButton));
    if (isOrbiting != wasOrbiting && captureMouseWhileOrbiting && IsPrimaryView())
        isOrbiting ? CaptureCursor() : ReleaseCursor();

    // Emptied even when not orbiting, so that leftover movement cannot turn the next orbit.
    const Vec2 look = std::exchange(pendingLook, {}) * lookSensitivity;
    orbitYaw = isOrbiting ? orbitYaw + look.x : Lerp(orbitYaw, 0, lookReturnLerp * kStep);
    orbitPitch =
        isOrbiting ? Clamp(orbitPitch - look.y, minPitch, maxPitch) : Lerp(orbitPitch, 0, lookReturnLerp * kStep);
}

void CameraSmoothFollow::HandleScrollZoom() {
    // Subtracted, so a positive scroll brings the camera nearer.
    scrollDistanceOffset -= GameInput::GetAxis("Mouse ScrollWheel") * scrollZoomSensitivity;
}

bool CameraSmoothFollow::IsPrimaryView() const {
    if (!limitCursorToPrimaryView) return true;
    // Player 2's view never counts as primary, and with a split screen neither does player 1's, so
    // no view takes the shared cursor.
    return playerId != 2 && !IsScreenSplit();
}

void CameraSmoothFollow::CaptureCursor() {
    Input::SetCursorVisible(false);
    Input::SetCursorLocked(true);
}

void CameraSmoothFollow::ReleaseCursor() {
    Input::SetCursorVisible(true);
    Input::SetCursorLocked(false);
}

bool CameraSmoothFollow::IsCurrentVehicleBus() const {
    // An empty match text means that no vehicle is treated as a bus.
    if (!playerVehicle || busVehicleNameMatch.empty()) return false;
    return std::ranges::any_of(CollectVehicleNameCandidates(),
                               [&](const std::string& name) { return ContainsIgnoreCase(name, busVehicleNameMatch); });
}

// Needs a vehicle: the caller checks `playerVehicle` first. One matching name among those returned
// is enough to make it a bus.
std::vector<std::string> CameraSmoothFollow::CollectVehicleNameCandidates() const {
    const SceneObject& car = playerVehicle->Object();
    const VehicleCustomizer* customizer = car.GetBelow<VehicleCustomizer>(Inactive::Include);
    // The customizer may sit on a parent of the vehicle rather than on or inside it.
    if (!customizer) customizer = car.GetAbove<VehicleCustomizer>();

    std::vector<std::string> names;
    if (customizer && customizer->Profile()) names.push_back(customizer->Profile()->displayName);
    // These two name player 1's car, and say nothing about player 2's.
    if (playerId != 2) {
        names.push_back(SceneTransitionPayload::Current().VehicleName);
        names.push_back(Preferences::GetText(keys::kSelectedVehicleName));
    }
    names.push_back(car.name);
    return names;
}

}  // namespace gravlin
