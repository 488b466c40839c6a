/*
 * Keeps the held flags in one global instance, so that on-screen buttons and GameInput share them
 * without knowing each other.
 */
#pragma once

#include "platform/core/global.h"

namespace gravlin {

enum class MobileVehicleAction { Brake, Drift };

/// Which on-screen driving buttons are held.
class MobileInputState {
public:
    static void Set(MobileVehicleAction action, bool pressed) { Flag(action) = pressed; }
    static bool IsPressed(MobileVehicleAction action) { return Flag(action); }

private:
    // Set and IsPressed share this mapping; every action other than Brake lands on the drift flag.
    static bool& Flag(MobileVehicleAction action) {
        MobileInputState& state = Global<MobileInputState>();
        return action == MobileVehicleAction::Brake ? state.brake : state.drift;
    }

    bool brake = false;
    bool drift = false;
};

}  // namespace gravlin
