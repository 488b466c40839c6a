#pragma once

#include "platform/scene/scene_object.h"

namespace gravlin {

class CarAI;
class RaceManager;

/// Beside a `CarAI`: while a race runs, steers it from checkpoint to checkpoint of the course, raises its engine
/// limit by a pacing factor, and plans again when it stalls.
class RacingAIController : public Component {
public:
    Ref<RaceManager> raceManager;
    Ref<CarAI> carAI;
    Ref<SceneObject> currentCheckpoint;  ///< the one aimed at
    int currentPosition = 0;             ///< no code sets it
    bool isLeading = false;              ///< no code sets it
    float originalMaxRPM = 0;
    float originalSteeringAngle = 0;
    float currentSpeedFactor = 1.0f;
    int lastCheckpointIndex = -1;  ///< the checkpoint last planned for
    int nextCheckpointIndex = 0;   ///< the one it drives to: the checkpoint after the last it crossed, or the start
    float pathStuckTimer = 0;      ///< s away from the current waypoint
    float maxStuckTime = 3;        ///< s

    void InitializeRacingAI();
    void AdjustRacingBehavior();
    void ExecuteDefensiveStrategy() { currentSpeedFactor = 1.1f; }
    void ExecuteOvertakeStrategy() { currentSpeedFactor = 1.4f; }
    void ExecuteConservativeStrategy() { currentSpeedFactor = 1.0f; }
    /// Crossing the checkpoint it drives to sends it on to the next; any crossing makes it plan again at once.
    void OnCheckpointPassed(int checkpointId);
    void UpdateRaceStatus() {}

    static float PacingFactor(bool isLeading, int position);

private:
    void OnCreate() override;
    void OnFrame() override;
    void Navigate();
};

}  // namespace gravlin
