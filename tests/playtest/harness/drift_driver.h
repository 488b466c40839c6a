#pragma once

#include "playtest/harness/playtest.h"

namespace gravlin {

/// How a driver goes about a timed run.
struct DriftStyle {
    int direction = 1;       ///< +1 circles to the right, -1 to the left
    float runUp = 2;         ///< s of straight driving before the first drift
    float linkInterval = 0;  ///< s between flicks of opposite lock; 0 holds one drift
};

/// Waits for "GO!", then drifts through the keys until the run ends or `seconds` have passed, backing off whatever
/// stops the car.
void DriveRun(Playtest& game, DriftStyle style, double seconds = INFINITY);

}  // namespace gravlin
