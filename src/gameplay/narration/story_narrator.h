#pragma once

#include "platform/scene/singleton.h"

namespace gravlin {

class FadeGroup;
class Label;
class VehicleController;

/// One line of story at a time, over whatever scene is on.
class StoryNarrator : public Component, public Singleton<StoryNarrator> {
public:
    Ref<SceneObject> storyPanel;
    Ref<Label> storyText;
    float fadeInDuration = 0.5f;   ///< s
    float visibleDuration = 3.5f;  ///< s, the fade-in included
    float fadeOutDuration = 1;     ///< s
    float queueDelay = 0.3f;       ///< s
    bool enableRankNarration = true;
    bool enableFirstDriftNarration = true;
    bool enableBurnoutNarration = true;
    bool enableUnlockNarration = true;
    bool enableRunEndNarration = true;

    /// Replaces the line that is shown or waiting.
    void Enqueue(std::string message);

private:
    void OnCreate() override;
    void OnStart() override;

    void HandleVehicleSpawned(VehicleController& vehicle);
    void HandleDriftEnter();
    void HandleBurnoutEnd();
    void HandleRankChanged(const std::string& newRank);
    void HandleVehicleUnlocked(int vehicleIndex);
    void HandleRunEnded(int finalScore);

    void HideInstant();
    void SetVisible(bool visible);
    Routine PlayNarrationRoutine(std::string message);
    Routine FadeCanvasGroup(float to, float duration);

    Ref<FadeGroup> canvasGroup;
    RoutineHandle activeRoutine;
    RoutineHandle activeFade;
    bool hasNarratedFirstDrift = false;
    bool hasNarratedFirstBurnout = false;
};

}  // namespace gravlin
