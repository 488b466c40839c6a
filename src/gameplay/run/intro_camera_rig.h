#pragma once

#include "platform/scene/component.h"

namespace gravlin {

/// The opening shot of a run: it starts at the car's nose and swings round into the player's own view.
/// Its object carries the camera for the shot and an animator whose first shape weight says where the shot should be,
/// from 1 at the nose to 0 behind the car.
class IntroCameraRig : public Component {
public:
    float openingAngle = 145;  ///< degrees round the car from the player's view
    float closeness = 0.8f;    ///< of the player's distance, at the nose
    float lowness = 0.45f;     ///< of the player's height, at the nose
    float swingTime = 0.7f;    ///< s, roughly, to follow the animator

private:
    void OnAfterFrame() override;

    float swing = 1;
    float swingSpeed = 0;  ///< per s
};

}  // namespace gravlin
