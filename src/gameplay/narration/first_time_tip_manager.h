#pragma once

#include "platform/scene/singleton.h"

namespace gravlin {

class FadeGroup;
class Label;
class VehicleController;

/// A hint the first time, since the game was started, that the player pulls off each kind of move.
class FirstTimeTipManager : public Component, public Singleton<FirstTimeTipManager> {
public:
    Ref<SceneObject> tipPanel;
    Ref<Label> tipText;
    float fadeInDuration = 0.4f;   ///< s
    float visibleDuration = 3.5f;  ///< s
    float fadeOutDuration = 0.8f;  ///< s
    // Read when a car spawns.
    bool enableDriftTips = true;
    bool enableBurnoutTips = true;
    bool enableNearMissTips = true;
    bool enableDirectionChangeTips = true;

    /// Replaces the tip that is shown.
    void ShowTip(std::string message);
    void ResetTips() { hasSeenDrift = hasSeenBurnout = hasSeenNearMiss = hasSeenDirectionChange = false; }

private:
    void OnCreate() override;
    void OnStart() override;

    void HandleVehicleSpawned(VehicleController& vehicle);
    void HandleDriftEnter();
    void HandleBurnoutEnd();
    void HandleNearMiss();
    void HandleDirectionChange();
    void ShowOnce(bool& hasSeen, const char* logLead, const char* message);

    void HideInstant();
    Routine ShowTipRoutine(std::string message);

    Ref<FadeGroup> canvasGroup;
    RoutineHandle activeRoutine;
    bool hasSeenDrift = false;
    bool hasSeenBurnout = false;
    bool hasSeenNearMiss = false;
    bool hasSeenDirectionChange = false;
};

}  // namespace gravlin
