#pragma once

#include "platform/scene/scene_object.h"

namespace gravlin {

class Label;
class RaceEvent;

/// The small race display: lap, checkpoint and time while a race runs, and how it went when it ends. A race that
/// ends while the timed run goes on gives the player the car back; one that the run's end cut short says so in the
/// plate's corner, clear of the run's end screen.
class RaceDisplay : public Component {
public:
    Ref<SceneObject> panel;  ///< shown while a race runs
    Ref<Label> lapText, checkpointText, timeText;
    Ref<SceneObject> outcomePanel;
    Ref<Label> outcomeTitle, outcomeText;
    float outcomeSeconds = 5;
    /// A race that the run's end cut short says so in the plate's corner, clear of the run's end screen; false where
    /// the outcome's own place is clear of it already, as at the outer edge of a split screen's half.
    bool outcomeToPlateAtRunEnd = true;

    /// A place on the screen, as a rectangle's anchors, pivot and offset.
    struct Spot {
        Vec2 anchorMin, anchorMax, pivot, offset;
    };

    /// "1:02.35".
    static std::string FormatRaceTime(float seconds);

private:
    void OnStart() override;
    void OnFrame() override;
    void ShowOutcome(RaceEvent& raceEvent);
    Routine HideOutcome();
    Spot outcomeSpot{}, plateSpot{};  ///< where the content put the outcome, and the plate
};

}  // namespace gravlin
