/*
 * Translates SDL device events into the engine's own and posts them to Input. PostDeviceEvent
 * handles keyboard, text, mouse and touch itself and passes the rest to PostGamepadEvent. Lookup
 * tables decide which keys, buttons and axes get through; what they lack is dropped without a
 * word. Positions are turned into pixels and stick values into the range -1 to 1 on the way.
 */
#include "platform/os/device_events.h"

#include <SDL.h>

#include <climits>
#include <map>
#include <memory>

#include "platform/input/input.h"
#include "platform/render/screen.h"

namespace gravlin {
namespace {

// Holds the keys that KeyAt cannot work out by counting. "0" is among them because SDL numbers it
// after "9", not before "1". The system's back key acts as Escape.
const std::map<int, Key> kNamedKeys = {
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_GRAVE, Key::BackQuote},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_0, Key{'0'}},
    {SDL_SCANCODE_KP_0, Key::Keypad0},
    {SDL_SCANCODE_KP_ENTER, Key::KeypadEnter},
    {SDL_SCANCODE_UP, Key::UpArrow},
    {SDL_SCANCODE_DOWN, Key::DownArrow},
    {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_LEFT, Key::LeftArrow},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
};

const std::map<int, MouseButton> kMouseButtons = {
    {SDL_BUTTON_LEFT, MouseButton::Left},
    {SDL_BUTTON_RIGHT, MouseButton::Right},
    {SDL_BUTTON_MIDDLE, MouseButton::Middle},
};

// SDL names the face buttons by letter; here they become positions on the pad, so A is the lower
// one.
const std::map<int, GamepadButton> kGamepadButtons = {
    {SDL_CONTROLLER_BUTTON_A, GamepadButton::South},
    {SDL_CONTROLLER_BUTTON_B, GamepadButton::East},
    {SDL_CONTROLLER_BUTTON_X, GamepadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, GamepadButton::North},
    {SDL_CONTROLLER_BUTTON_BACK, GamepadButton::Select},
    {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::PadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::PadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::PadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadButton::PadRight},
};

const std::map<int, GamepadAxis> kGamepadAxes = {
    {SDL_CONTROLLER_AXIS_LEFTX, GamepadAxis::LeftX},
    {SDL_CONTROLLER_AXIS_LEFTY, GamepadAxis::LeftY},
    {SDL_CONTROLLER_AXIS_RIGHTX, GamepadAxis::RightX},
    {SDL_CONTROLLER_AXIS_RIGHTY, GamepadAxis::RightY},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, GamepadAxis::LeftTrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, GamepadAxis::RightTrigger},
};

// Scancodes name a place on the keyboard, not the letter printed there, so a key keeps its meaning
// under any layout. Runs that are consecutive in SDL are counted: SDL_SCANCODE_C lies 2 after A
// and gives 'a' + 2 = 'c'.
Key KeyAt(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Key{'a' + code - SDL_SCANCODE_A};
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return Key{'1' + code - SDL_SCANCODE_1};
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return Key{static_cast<int>(Key::F1) + code - SDL_SCANCODE_F1};
    return kNamedKeys.contains(code) ? kNamedKeys.at(code) : Key::None;
}

void PostKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    // While text is wanted, pressing Ctrl+V posts the clipboard's text in place of the key press.
    // The test uses the layout's own V, unlike KeyAt, so pasting follows the letter the player
    // sees.
    if (down && Input::WantsText() && event.keysym.sym == SDLK_v && event.keysym.mod & KMOD_CTRL) {
        // SDL hands over a buffer of its own, which has to go back through SDL_free.
        const std::unique_ptr<char, void (*)(void*)> pasted(SDL_GetClipboardText(), SDL_free);
        if (pasted) Input::Post(TextEvent{pasted.get()});
    } else if (const Key key = KeyAt(event.keysym.scancode); key != Key::None) {
        Input::Post(KeyEvent{key, down, event.repeat != 0});
    }
}

bool IsTouchScreen(SDL_TouchID device) {
    return SDL_GetTouchDeviceType(device) == SDL_TOUCH_DEVICE_DIRECT;
}

void PostTouch(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // Touchpads send finger events too, and are left out here so that they do not act as touches
    // on the screen.
    if (!IsTouchScreen(event.touchId)) return;
    // SDL gives finger positions as fractions of the window: (0.5, 0.25) on a 1920 by 1080 screen
    // becomes (960, 270). The mask cuts the 64-bit finger id down to a non-negative int.
    Input::Post(TouchEvent{static_cast<int>(event.fingerId & INT_MAX), phase, Vec2(event.x, event.y) * Screen::Size()});
}

void PostAxis(const SDL_ControllerAxisEvent& event) {
    if (!kGamepadAxes.contains(event.axis)) return;
    const GamepadAxis axis = kGamepadAxes.at(event.axis);
    // The raw range is lopsided: -32768 / 32767 falls just below -1, hence the clamp.
    const float value = Clamp(event.value / float{SDL_JOYSTICK_AXIS_MAX}, -1, 1);
    // SDL counts a stick pulled down as positive. The sign is turned so that up is positive: a raw
    // 32767 on LeftY is posted as -1.
    const bool downIsPositive = axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY;
    Input::Post(GamepadAxisEvent{event.which, axis, downIsPositive ? -value : value});
}

void PostGamepadEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // SDL sends button and axis events only for opened controllers. One that cannot be
            // opened is never announced to Input.
            if (!SDL_GameControllerOpen(event.cdevice.which)) return;
            // For this event alone `which` is a device index, which shifts as devices come and go.
            // The later events carry the instance id, so that is what Input is given.
            return Input::Post(GamepadConnectionEvent{SDL_JoystickGetDeviceInstanceID(event.cdevice.which), true});
        case SDL_CONTROLLERDEVICEREMOVED:
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
            return Input::Post(GamepadConnectionEvent{event.cdevice.which, false});
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (!kGamepadButtons.contains(event.cbutton.button)) return;
            return Input::Post(GamepadButtonEvent{event.cbutton.which, kGamepadButtons.at(event.cbutton.button),
                                                  event.cbutton.state == SDL_PRESSED});
        case SDL_CONTROLLERAXISMOTION: return PostAxis(event.caxis);
    }
}

}  // namespace

void PostDeviceEvent(const SDL_Event& event, float pixelsPerPoint) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return PostKey(event.key);
        case SDL_TEXTINPUT: return Input::Post(TextEvent{event.text.text});
        // The mouse arrives in window points: with 2 pixels per point, (100, 50) is posted as
        // (200, 100). Touches need no such factor, as PostTouch scales them by the screen size.
        case SDL_MOUSEMOTION:
            return Input::Post(MouseMoveEvent{Vec2(event.motion.x, event.motion.y) * pixelsPerPoint,
                                              Vec2(event.motion.xrel, event.motion.yrel) * pixelsPerPoint});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Extra mouse buttons that the table lacks are ignored; `at` would throw for them.
            if (!kMouseButtons.contains(event.button.button)) return;
            return Input::Post(
                MouseButtonEvent{kMouseButtons.at(event.button.button), event.button.state == SDL_PRESSED});
        // The precise values keep the fractions of a step that smooth-scrolling devices send.
        case SDL_MOUSEWHEEL: return Input::Post(ScrollEvent{Vec2(event.wheel.preciseX, event.wheel.preciseY)});
        case SDL_FINGERDOWN: return PostTouch(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION: return PostTouch(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP: return PostTouch(event.tfinger, TouchPhase::Ended);
        // Events of other kinds end up here as well and match no case there, so the caller may
        // pass in any SDL event.
        default: return PostGamepadEvent(event);
    }
}

bool HasTouchScreen() {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        if (IsTouchScreen(SDL_GetTouchDevice(i))) return true;
    }
    return false;
}

}  // namespace gravlin
