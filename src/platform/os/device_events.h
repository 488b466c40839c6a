#pragma once

union SDL_Event;

namespace gravlin {

/// Passes a keyboard, mouse, touch or gamepad event on to Input, and opens and closes gamepads as they come and go.
void PostDeviceEvent(const SDL_Event& event, float pixelsPerPoint);
/// A laptop's touchpad is not one.
bool HasTouchScreen();

}  // namespace gravlin
