/*
 * Moves the camera one step per call toward a waypoint or a custom target, both by way of
 * StepToward. Steps are scaled by the frame's time, so a move method has to be called once a frame
 * to keep the set speed.
 */
#include "gameplay/race/pre_race_cinematic_camera.h"

#include "platform/scene/time.h"

namespace gravlin {

Pose PreRaceCinematicCamera::StepToward(Pose from, Pose target, float maxMove, float maxTurn) {
    const Vec3 position = Approach(from.position, target.position, maxMove);
    // A quaternion and its negative are the same rotation, hence abs; min keeps rounding from
    // pushing acos out of its domain.
    const float dot = std::min(std::abs(glm::dot(from.rotation, target.rotation)), 1.0f);
    // Below about 0.16 degrees the turn snaps to the target, which avoids dividing by zero. With
    // 90 degrees left and a maxTurn of 3, the step covers a thirtieth.
    const float angle = dot > 0.999999f ? 0 : Degrees(2 * std::acos(dot));
    const Quat rotation =
        angle == 0 ? target.rotation : Slerp(from.rotation, target.rotation, std::min(maxTurn / angle, 1.0f));
    return {position, rotation};
}

void PreRaceCinematicCamera::MoveCameraAlongWaypoints() {
    if (cameraWaypoints.empty()) return;
    // The index outlives a race, and the list may have become shorter since.
    currentWaypointIndex = std::clamp(currentWaypointIndex, 0, static_cast<int>(cameraWaypoints.size()) - 1);
    const SceneObject* target = cameraWaypoints[currentWaypointIndex];
    if (!target) return;
    const float delta = Time::Delta();
    Object().SetPose(
        StepToward(Object().WorldPose(), target->WorldPose(), movementSpeed * delta, movementSpeed * 10 * delta));
    // Arrival goes by position alone; after the last waypoint the modulo leads back to the first.
    if (Distance(Object().Position(), target->Position()) < 0.1f)
        currentWaypointIndex = (currentWaypointIndex + 1) % static_cast<int>(cameraWaypoints.size());
}

void PreRaceCinematicCamera::MoveCameraToCustomTarget() {
    if (!customTarget) return;
    const float delta = Time::Delta();
    Object().SetPose(
        StepToward(Object().WorldPose(), customTarget->WorldPose(), movementSpeed * delta, movementSpeed * 10 * delta));
}

void PreRaceCinematicCamera::OnFrame() {
    if (Object().IsSelfActive() != isCinematicActive) Object().SetActive(isCinematicActive);
}

}  // namespace gravlin
