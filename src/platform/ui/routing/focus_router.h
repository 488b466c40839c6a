#pragma once

#include "platform/core/math.h"

namespace gravlin {

class FocusLayer;

/// Gives the keyboard and the gamepad to the front focus layer: typing, submit, cancel and moving the focus.
/// A frame does one of the last three at most, and consumes the press, so one press never acts on two screens.
class FocusRouter {
public:
    void Update();

private:
    /// The direction held, in the frames in which it counts: at once, and then repeatedly.
    Vec2 TakeStep();

    Vec2 heldDirection{0};
    double nextRepeat = 0;  ///< real time, s
};

}  // namespace gravlin
