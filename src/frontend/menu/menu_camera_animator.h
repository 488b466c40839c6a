#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace gravlin {

/// Carries the camera on its object between named views of the garage.
class MenuCameraAnimator : public Component {
public:
    struct State {
        std::string name;
        Pose pose;
        float fieldOfView = 40;  ///< degrees, top to bottom, on a 16:9 or wider screen
    };

    std::vector<State> states;  ///< it starts in the first
    float stateLength = 6;      ///< s

    /// Takes `blend` of a state's length. An unknown name, or the current one, changes nothing.
    void CrossFade(const std::string& stateName, float blend);
    const std::string& CurrentState() const { return target.name; }

private:
    void OnCreate() override;
    void OnAfterFrame() override;
    State Blended() const;

    State origin;
    State target;
    float progress = 1;
    float seconds = 1;
};

}  // namespace gravlin
