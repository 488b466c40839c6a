#pragma once

#include <span>

#include "platform/input/button_set.h"
#include "platform/input/device_event.h"

namespace gravlin {

struct Gamepad : ButtonSet<GamepadButton> {
    int id = 0;
    Vec2 leftStick{0};  ///< as the device reports it, with no dead zone; +y is up
    Vec2 rightStick{0};
    float leftTrigger = 0;
    float rightTrigger = 0;
};

enum class InputDevice { Keyboard, Mouse, Touch, Gamepad };

/// The state of the input devices. It changes only between frames, so physics steps and frame handlers agree.
namespace Input {

/// Queues an event for the next frame.
void Post(DeviceEvent event);
/// Applies the queued events. The engine calls it first thing in a frame.
void BeginFrame();
/// This frame's events, in order.
std::span<const DeviceEvent> Events();

bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);

bool IsHeld(MouseButton button);
bool WasPressed(MouseButton button);
Vec2 MousePosition();  ///< pixels from the top left
Vec2 MouseDelta();     ///< pixels moved in this frame; +y is down
Vec2 ScrollDelta();    ///< notches turned in this frame; +y is away from the player

/// The gamepad that was used or plugged in last, or null. Valid until the next frame.
const Gamepad* CurrentGamepad();
/// The current gamepad's button; false without a gamepad.
bool IsHeld(GamepadButton button);
bool WasPressed(GamepadButton button);

/// Marks this frame's press as dealt with, so that it cannot also act on whatever it has just opened.
void Consume(Key key);
void Consume(GamepadButton button);

bool HasTouchScreen();
/// What the player touched last; the keyboard until then.
InputDevice LastUsedDevice();

void SetCursorLocked(bool locked);
bool IsCursorLocked();
void SetCursorVisible(bool visible);
bool IsCursorVisible();

/// Whether a text field is being edited. The window shows the on-screen keyboard meanwhile.
void SetWantsText(bool wanted);
bool WantsText();

}  // namespace Input
}  // namespace gravlin
