#pragma once

#include <string>
#include <variant>

#include "platform/core/math.h"
#include "platform/input/key.h"

// What the window, or a playtest in its place, reports. Positions are screen pixels from the top left.
namespace gravlin {

enum class MouseButton { Left, Right, Middle, Count };

enum class GamepadButton {
    South,
    East,
    West,
    North,
    Select,
    Start,
    LeftShoulder,
    RightShoulder,
    PadUp,
    PadDown,
    PadLeft,
    PadRight,
    LeftTrigger,  ///< follows the trigger's axis; never posted
    RightTrigger,
    Count
};

enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct KeyEvent {
    Key key = Key::None;
    bool down = true;
    bool repeat = false;  ///< the keyboard's own auto-repeat
};

/// Typed or pasted text.
struct TextEvent {
    std::string utf8;
};

struct MouseMoveEvent {
    Vec2 position{0};
    Vec2 delta{0};
};

struct MouseButtonEvent {
    MouseButton button = MouseButton::Left;
    bool down = true;
};

struct ScrollEvent {
    Vec2 notches{0};  ///< +y is away from the player, +x to the right
};

struct TouchEvent {
    int id = 0;  ///< not negative; the same for one finger from Began to Ended
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
};

struct TouchScreenEvent {
    bool present = true;
};

struct GamepadConnectionEvent {
    int id = 0;
    bool connected = true;
};

struct GamepadButtonEvent {
    int id = 0;
    GamepadButton button = GamepadButton::South;
    bool down = true;
};

struct GamepadAxisEvent {
    int id = 0;
    GamepadAxis axis = GamepadAxis::LeftX;
    float value = 0;  ///< sticks -1..1 with +y up, triggers 0..1
};

/// The window went to the background: releases that happen there are never reported.
struct FocusLostEvent {};

using DeviceEvent =
    std::variant<KeyEvent, TextEvent, MouseMoveEvent, MouseButtonEvent, ScrollEvent, TouchEvent, TouchScreenEvent,
                 GamepadConnectionEvent, GamepadButtonEvent, GamepadAxisEvent, FocusLostEvent>;

}  // namespace gravlin
