/*
 * Turns posted device events into a state that holds still for a whole frame. Post just queues;
 * BeginFrame clears the last frame's presses, releases and deltas, then applies the queue in order
 * by visiting the one global Devices object, which the query functions read. Held buttons,
 * positions and gamepads carry over from frame to frame. Consume is the exception that changes
 * button state in mid-frame.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/global.h"

namespace gravlin {
namespace {

// Triggers at or beyond this point also count as pressed buttons.
constexpr float kTriggerPressPoint = 0.5f;
/// A resting stick jitters; only a push this far counts as using the gamepad.
constexpr float kDeliberatePush = 0.5f;

struct Devices {
    std::vector<DeviceEvent> queued;
    std::vector<DeviceEvent> events;

    ButtonSet<Key> keyboard;
    ButtonSet<MouseButton> mouse;
    Vec2 mousePosition{0};
    Vec2 mouseDelta{0};
    Vec2 scrollDelta{0};
    std::vector<Gamepad> gamepads;  ///< the current one is last
    bool hasTouchScreen = false;
    InputDevice lastUsed = InputDevice::Keyboard;

    bool cursorLocked = false;
    bool cursorVisible = true;
    bool wantsText = false;

    // The pointer goes stale as soon as the list is reordered, grown or shrunk.
    Gamepad* FindGamepad(int id) {
        const auto found = std::ranges::find(gamepads, id, &Gamepad::id);
        return found == gamepads.end() ? nullptr : &*found;
    }

    // Swaps the gamepad into last place: with ids 1, 2, 3, using 1 gives 3, 2, 1. Afterwards the
    // caller's reference denotes whichever gamepad was last before, so this call must come after
    // all other changes to the pad.
    void MakeCurrent(Gamepad& pad) {
        std::swap(pad, gamepads.back());
        lastUsed = InputDevice::Gamepad;
    }

    void operator()(const KeyEvent& event) {
        // Auto-repeat causes no new press, because Set ignores a state that the key already has.
        keyboard.Set(event.key, event.down);
        if (event.down) lastUsed = InputDevice::Keyboard;
    }

    // Text changes no state here and is read from Events, but std::visit needs an overload for
    // each kind of event.
    void operator()(const TextEvent&) {}

    void operator()(const MouseMoveEvent& event) {
        mousePosition = event.position;
        // Several moves may arrive in one frame, so they add up: 3 and then 4 pixels read as 7.
        mouseDelta += event.delta;
        if (event.delta != Vec2{0}) lastUsed = InputDevice::Mouse;
    }

    void operator()(const MouseButtonEvent& event) {
        mouse.Set(event.button, event.down);
        lastUsed = InputDevice::Mouse;
    }

    void operator()(const ScrollEvent& event) { scrollDelta += event.notches; }

    void operator()(const TouchEvent&) {
        hasTouchScreen = true;
        lastUsed = InputDevice::Touch;
    }

    void operator()(const TouchScreenEvent& event) { hasTouchScreen = event.present; }

    void operator()(const GamepadConnectionEvent& event) {
        // Removing the id first means that a repeated connection gives one fresh gamepad, not two
        // with the same id. The new one goes last and so becomes current, though lastUsed stays as
        // it was.
        std::erase_if(gamepads, [&](const Gamepad& pad) { return pad.id == event.id; });
        if (event.connected) gamepads.emplace_back().id = event.id;
    }

    void operator()(const GamepadButtonEvent& event) {
        Gamepad* pad = FindGamepad(event.id);
        if (!pad) return;
        pad->Set(event.button, event.down);
        if (event.down) MakeCurrent(*pad);
    }

    void operator()(const GamepadAxisEvent& event) {
        Gamepad* pad = FindGamepad(event.id);
        // NaN would pass through the clamp and stay in the stick, so values that are not finite
        // are dropped.
        if (!pad || !std::isfinite(event.value)) return;
        const float value = std::clamp(event.value, -1.f, 1.f);
        switch (event.axis) {
            case GamepadAxis::LeftX: pad->leftStick.x = value; break;
            case GamepadAxis::LeftY: pad->leftStick.y = value; break;
            case GamepadAxis::RightX: pad->rightStick.x = value; break;
            case GamepadAxis::RightY: pad->rightStick.y = value; break;
            case GamepadAxis::LeftTrigger: pad->leftTrigger = std::max(value, 0.f); break;
            case GamepadAxis::RightTrigger: pad->rightTrigger = std::max(value, 0.f); break;
        }
        // The trigger buttons are derived from the stored axes: a pull to 0.6 presses, and a
        // return to 0.4 releases. Set does nothing while the side of the press point is unchanged,
        // so checking both on each axis event is harmless.
        pad->Set(GamepadButton::LeftTrigger, pad->leftTrigger >= kTriggerPressPoint);
        pad->Set(GamepadButton::RightTrigger, pad->rightTrigger >= kTriggerPressPoint);
        if (std::abs(value) >= kDeliberatePush) MakeCurrent(*pad);
    }

    void operator()(const FocusLostEvent&) {
        keyboard.ReleaseAll();
        mouse.ReleaseAll();
    }
};

Devices& State() {
    return Global<Devices>();
}

}  // namespace

void Input::Post(DeviceEvent event) {
    State().queued.push_back(std::move(event));
}

void Input::BeginFrame() {
    Devices& devices = State();
    devices.keyboard.BeginFrame();
    devices.mouse.BeginFrame();
    for (Gamepad& pad : devices.gamepads) pad.BeginFrame();
    devices.mouseDelta = devices.scrollDelta = Vec2{0};

    // The swap reuses the storage of both lists, and the clear keeps last frame's events from
    // being applied again. Anything posted from here on waits for the next frame.
    devices.events.swap(devices.queued);
    devices.queued.clear();
    for (const DeviceEvent& event : devices.events) std::visit(devices, event);
}

// The span is good until the next BeginFrame, which swaps and clears the lists behind it.
std::span<const DeviceEvent> Input::Events() {
    return State().events;
}

bool Input::IsHeld(Key key) {
    return State().keyboard.IsHeld(key);
}
bool Input::WasPressed(Key key) {
    return State().keyboard.WasPressed(key);
}
bool Input::WasReleased(Key key) {
    return State().keyboard.WasReleased(key);
}

bool Input::IsHeld(MouseButton button) {
    return State().mouse.IsHeld(button);
}
bool Input::WasPressed(MouseButton button) {
    return State().mouse.WasPressed(button);
}
Vec2 Input::MousePosition() {
    return State().mousePosition;
}
Vec2 Input::MouseDelta() {
    return State().mouseDelta;
}
Vec2 Input::ScrollDelta() {
    return State().scrollDelta;
}

const Gamepad* Input::CurrentGamepad() {
    return State().gamepads.empty() ? nullptr : &State().gamepads.back();
}
// Asks the current gamepad alone: a button still held on another one reads as false.
bool Input::IsHeld(GamepadButton button) {
    return CurrentGamepad() && CurrentGamepad()->IsHeld(button);
}
bool Input::WasPressed(GamepadButton button) {
    return CurrentGamepad() && CurrentGamepad()->WasPressed(button);
}

// Clears the press but not the held state, so a key that is still down goes on reading as held.
void Input::Consume(Key key) {
    State().keyboard.Consume(key);
}

void Input::Consume(GamepadButton button) {
    for (Gamepad& pad : State().gamepads) pad.Consume(button);
}

bool Input::HasTouchScreen() {
    return State().hasTouchScreen;
}
InputDevice Input::LastUsedDevice() {
    return State().lastUsed;
}

void Input::SetCursorLocked(bool locked) {
    State().cursorLocked = locked;
}
bool Input::IsCursorLocked() {
    return State().cursorLocked;
}
void Input::SetCursorVisible(bool visible) {
    State().cursorVisible = visible;
}
bool Input::IsCursorVisible() {
    return State().cursorVisible;
}

void Input::SetWantsText(bool wanted) {
    State().wantsText = wanted;
}
bool Input::WantsText() {
    return State().wantsText;
}

}  // namespace gravlin
