#pragma once

#include "platform/ui/widgets/pointer_target.h"
#include "vehicles/input/mobile_input_state.h"

namespace gravlin {

/// An on-screen button that holds the brake or the drift for as long as a finger is on it.
class MobileVehicleButton : public PointerTarget {
public:
    MobileVehicleAction action = MobileVehicleAction::Brake;
    float idleOpacity = 0.7f;

    void OnPointerDown(const Pointer&) override { MobileInputState::Set(action, true); }
    void OnPointerUp(const Pointer&) override { Release(); }
    void OnPointerExit(const Pointer&) override { Release(); }
    float Opacity() const override { return MobileInputState::IsPressed(action) ? 1 : idleOpacity; }

private:
    void OnDisable() override { Release(); }
    void Release() { MobileInputState::Set(action, false); }
};

}  // namespace gravlin
