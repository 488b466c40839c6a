#pragma once

#include <functional>
#include <vector>

#include "playtest/harness/playtest.h"

namespace gravlin {

/// How a driver goes about a timed run.
struct DriftStyle {
    int direction = 1;       ///< +1 circles to the right, -1 to the left
    float runUp = 2;         ///< s of straight driving before the first drift
    float linkInterval = 0;  ///< s between flicks of opposite lock; 0 holds one drift
};

/// What a driver's hands do with the controls they have: steer and throttle each -1, 0 or +1.
using DriverHands = std::function<void(Hands& hands, int steer, int throttle, bool drift)>;

/// One of the drivers on the screen.
struct Driver {
    int playerId = 1;  ///< 2 drives the second car
    DriftStyle style;
    DriverHands controls = WasdKeys;

    /// Player 1's keys, and every player's outside split screen.
    static void WasdKeys(Hands& hands, int steer, int throttle, bool drift);
    /// Player 2's keys in split screen.
    static void ArrowKeys(Hands& hands, int steer, int throttle, bool drift);
    /// Player 2's gamepad in split screen.
    static void Gamepad(Hands& hands, int steer, int throttle, bool drift);
};

/// Waits for "GO!", then drifts through the keys until the run ends or `seconds` have passed, backing off whatever
/// stops the car.
void DriveRun(Playtest& game, DriftStyle style, double seconds = INFINITY);
/// The same for every driver at once, each on their own controls.
void DriveRun(Playtest& game, std::vector<Driver> drivers, double seconds = INFINITY);

}  // namespace gravlin
