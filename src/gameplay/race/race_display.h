#pragma once

#include "platform/scene/scene_object.h"

namespace gravlin {

class Label;
class RaceEvent;

/// The small race display: lap, checkpoint and time while a race runs, and how it went when it ends. A race that
/// ends while the timed run goes on gives the player the car back.
class RaceDisplay : public Component {
public:
    Ref<SceneObject> panel;  ///< shown while a race runs
    Ref<Label> lapText, checkpointText, timeText;
    Ref<SceneObject> outcomePanel;
    Ref<Label> outcomeTitle, outcomeText;
    float outcomeSeconds = 5;

    /// "1:02.35".
    static std::string FormatRaceTime(float seconds);

private:
    void OnStart() override;
    void OnFrame() override;
    void ShowOutcome(RaceEvent& raceEvent);
    Routine HideOutcome();
};

}  // namespace gravlin
