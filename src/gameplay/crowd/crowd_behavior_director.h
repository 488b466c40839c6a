#pragma once

#include <unordered_map>

#include "platform/scene/component.h"

namespace gravlin {

class Animator;
class SceneObject;
class VehicleController;

/// Sets the spectators cheering and jumping as player 1's car drifts harder and goes faster. A few figures are
/// decided at a time, and each keeps its state a while, so a large crowd costs little.
class CrowdBehaviorDirector : public Component {
public:
    Ref<VehicleController> playerVehicle;
    Ref<SceneObject> standingCrowdRoot;
    Ref<SceneObject> seatedCrowdRoot;
    bool autoCollectOnStart = true;

    std::string standingIdleState = "Idle";
    std::string standingCheerState = "CheeringAnim";
    std::string standingHypeState = "JumpingJacks_Hyped";
    std::string seatedIdleState = "Idle";
    std::string seatedCheerState = "CheeringAnim";

    float decisionInterval = 0.15f;  ///< s between passes
    float mediumHypeThreshold = 0.4f;
    float highHypeThreshold = 0.72f;
    int standingBatchSize = 24;  ///< figures visited in a pass
    int seatedBatchSize = 30;
    float minAnimSpeed = 0.92f;
    float maxAnimSpeed = 1.12f;
    float crossFadeTime = 0.18f;  ///< s

    void HandleVehicleSpawned(VehicleController* vehicle);

    /// 0 for a car at rest, 1 for a fast, deep drift.
    static float Intensity(const VehicleController& car);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void CollectFigures();
    void StandingPass(float intensity);
    void SeatedPass(float intensity);
    /// Plays `state` when the figure has it, and gives it a fresh speed and a time to keep it for.
    void Decide(Animator& figure, const std::string& state, float keepFrom, float keepTo);

    std::vector<Ref<Animator>> standingAnimators;
    std::vector<Ref<Animator>> seatedAnimators;
    double nextDecisionTime = 0;  ///< game time, s
    size_t standingCursor = 0;
    size_t seatedCursor = 0;
    std::unordered_map<const Animator*, double> nextSwitchTime;  ///< game time before which a figure keeps its state
};

}  // namespace gravlin
