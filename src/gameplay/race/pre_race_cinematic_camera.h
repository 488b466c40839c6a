#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace gravlin {

/// A camera that flies from waypoint to waypoint while the racers are held before the start.
class PreRaceCinematicCamera : public Component {
public:
    float movementSpeed = 5;  ///< m/s; it turns ten times as many degrees a second
    std::vector<Ref<SceneObject>> cameraWaypoints;
    int currentWaypointIndex = 0;  ///< kept from one race to the next
    bool isCinematicActive = false;
    Ref<SceneObject> customTarget;

    void MoveCameraAlongWaypoints();
    void MoveCameraToCustomTarget();

    /// One step toward `target` of at most `maxMove` metres and `maxTurn` degrees.
    static Pose StepToward(Pose from, Pose target, float maxMove, float maxTurn);

private:
    void OnStart() override { isCinematicActive = false; }
    void OnFrame() override;
};

}  // namespace gravlin
