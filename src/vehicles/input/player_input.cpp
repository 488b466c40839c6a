/*
 * Turns GameInput's readings into steering, throttle, brake and drift values, read afresh on each
 * call. OnFrame separately raises the two race events, which are global and so shared by every
 * instance.
 */
#include "vehicles/input/player_input.h"

#include "platform/core/global.h"
#include "platform/physics/physics.h"
#include "vehicles/input/game_input.h"

namespace gravlin {
namespace {

constexpr float kTriggerThreshold = 0.05f;
constexpr float kRaceReach = 5;  ///< m

struct RaceKeys {
    Event<const std::vector<Collider*>&> start;
    Event<> quit;
};

}  // namespace

float PlayerInput::GetSteerInput() const {
    return GameInput::GetAxis("Horizontal");
}

float PlayerInput::GetThrottleInput() const {
    return TriggerOr("RightTrigger", "Vertical");
}

float PlayerInput::GetBrakeInput() const {
    return TriggerOr("LeftTrigger", "Brake");
}

float PlayerInput::GetDriftInput() const {
    return GameInput::GetButton("Drift");
}

Event<const std::vector<Collider*>&>& PlayerInput::OnRaceStartRequested() {
    return Global<RaceKeys>().start;
}

Event<>& PlayerInput::OnRaceQuitRequested() {
    return Global<RaceKeys>().quit;
}

void PlayerInput::OnFrame() {
    // The sphere query runs only on a press. Its result is a temporary that dies after Raise, so a
    // listener must copy what it keeps.
    if (GameInput::GetKeyDown(Key::E))
        OnRaceStartRequested().Raise(
            Physics::OverlapSphere(Object().Position(), kRaceReach, {.includeTriggers = true}));
    if (GameInput::GetKeyDown(Key::Q)) OnRaceQuitRequested().Raise();
}

float PlayerInput::TriggerOr(std::string_view trigger, std::string_view axis) const {
    const float pressure = useTriggerThrottle ? GameInput::GetAxis(trigger) : 0;
    // A pull of 0.3 replaces the axis, while 0.05 or less leaves it in charge, so keys still work
    // in trigger mode.
    return std::abs(pressure) > kTriggerThreshold ? pressure : GameInput::GetAxis(axis);
}

}  // namespace gravlin
