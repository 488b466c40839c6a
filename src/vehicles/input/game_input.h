#pragma once

#include <string_view>

#include "platform/core/math.h"
#include "platform/input/key.h"

/// What the game's code asks of the controls: named axes, named buttons and a fixed set of keys. An unknown name or
/// key reads as zero or as not pressed.
namespace gravlin::GameInput {

/// WASD, the arrows, the left stick or the on-screen stick, whichever is pushed furthest.
Vec2 Drive();
/// This frame's mouse movement in pixels, +y up; the right stick counts as a mouse that keeps moving.
Vec2 Look();
Vec2 Scroll();
float LeftTrigger();
float RightTrigger();

/// "Horizontal", "Vertical", "Brake", "Mouse X", "Mouse Y", "Mouse ScrollWheel", "LeftTrigger", "RightTrigger".
float GetAxis(std::string_view name);
/// "Brake", "Drift", "Fire1", "Fire2", "Fire3".
bool GetButton(std::string_view name);
/// Pressed in this frame. The on-screen buttons do not count.
bool GetButtonDown(std::string_view name);
bool GetKey(Key key);
bool GetKeyDown(Key key);

/// +1 for the one key and -1 for the other; 0 for both.
float KeyAxis(Key negative, Key positive);

}  // namespace gravlin::GameInput
