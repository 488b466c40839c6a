/*
 * Merges keyboard, mouse, gamepad and on-screen controls into a few axes and buttons. Drive and
 * Look gather one candidate vector per device and let Longest pick a winner, so devices compete
 * and never add up. GetAxis and GetButton give access by name, the latter asking MobileInputState
 * before it walks the binding table through AnyBinding. Nothing is stored here: each call reads
 * the current input state again.
 */
#include "vehicles/input/game_input.h"

#include <optional>

#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/ui/widgets/joystick.h"
#include "vehicles/input/mobile_input_state.h"

namespace gravlin::GameInput {
namespace {

// Both bounds apply to the length of the stick's vector, not to each axis, so the dead zone is
// round.
constexpr float kStickDeadZone = 0.125f;
constexpr float kStickFullTravel = 0.925f;
// A stick value of length 1 over a frame of 1/60 s counts as 10 pixels of mouse movement.
constexpr float kStickLookSpeed = 600;  ///< pixels a second

struct ButtonAction {
    std::string_view name;
    GamepadButton padButton;
    Key keys[2] = {};
    std::optional<MouseButton> mouseButton;
};

// Names match with their case. Any one binding is enough, and the keys here are not filtered by
// IsGameKey: Alt works for Fire2 although GetKey refuses it.
constexpr ButtonAction kButtonActions[] = {
    {"Brake", GamepadButton::LeftTrigger, {Key::Space}},
    {"Drift", GamepadButton::RightShoulder, {Key::LeftShift}},
    {"Fire1", GamepadButton::South},
    {"Fire2", GamepadButton::East, {Key::LeftAlt, Key::RightAlt}, MouseButton::Right},
    {"Fire3", GamepadButton::West},
};

bool IsGameKey(Key key) {
    using enum Key;
    constexpr Key kKeys[] = {Tab,
                             Return,
                             Escape,
                             Space,
                             BackQuote,
                             A,
                             C,
                             D,
                             E,
                             F,
                             Q,
                             R,
                             S,
                             W,
                             Keypad0,
                             KeypadEnter,
                             UpArrow,
                             DownArrow,
                             RightArrow,
                             LeftArrow,
                             RightShift,
                             LeftShift,
                             RightControl,
                             LeftControl};
    // The range test relies on F1 to F9 being consecutive in the enumeration.
    return (key >= F1 && key <= F9) || std::ranges::find(kKeys, key) != std::end(kKeys);
}

// The test is called with a gamepad button, a mouse button or a key, so it must accept all three
// types; the generic lambdas below do.
bool AnyBinding(std::string_view name, const auto& test) {
    const ButtonAction* action = std::ranges::find(kButtonActions, name, &ButtonAction::name);
    if (action == std::end(kButtonActions)) return false;
    return test(action->padButton) || (action->mouseButton && test(*action->mouseButton)) ||
           std::ranges::any_of(action->keys, [&](Key key) { return key != Key::None && test(key); });
}

// The direction comes from Normalized and the strength from Progress, so the dead zone does not
// bend the direction. Without a gamepad the result is zero.
Vec2 Stick(Vec2 Gamepad::*stick) {
    const Gamepad* pad = Input::CurrentGamepad();
    return pad ? Normalized(pad->*stick) * Progress(kStickDeadZone, kStickFullTravel, Length(pad->*stick)) : Vec2{};
}

float Trigger(float Gamepad::*trigger) {
    const Gamepad* pad = Input::CurrentGamepad();
    return pad ? pad->*trigger : 0;
}

/// The first of them when several are equally long.
Vec2 Longest(std::initializer_list<Vec2> values) {
    // Squared lengths order the vectors as lengths would, without a root. The list must not be
    // empty.
    return std::ranges::max(values, {}, [](Vec2 value) { return LengthSquared(value); });
}

}  // namespace

// A diagonal of two keys is not shortened: steering must not cost a keyboard driver any throttle.
Vec2 Drive() {
    const Joystick* joystick = Scene::Find<Joystick>();
    // Holding W and the up arrow together still gives 1, as only one candidate wins. D with W
    // gives {1, 1}, whose squared length 2 beats a stick of length 1.
    return Longest({{KeyAxis(Key::A, Key::D), KeyAxis(Key::S, Key::W)},
                    {KeyAxis(Key::LeftArrow, Key::RightArrow), KeyAxis(Key::DownArrow, Key::UpArrow)},
                    Stick(&Gamepad::leftStick),
                    joystick ? joystick->Value() : Vec2{}});
}

// The mouse reports movement per frame, so the stick's speed is multiplied by the frame time to be
// comparable. The factor -1 turns y upwards.
Vec2 Look() {
    return Longest(
        {Input::MouseDelta() * Vec2{1, -1}, Stick(&Gamepad::rightStick) * kStickLookSpeed * Time::RealDelta()});
}

Vec2 Scroll() {
    return Input::ScrollDelta();
}

float LeftTrigger() {
    return Trigger(&Gamepad::leftTrigger);
}

float RightTrigger() {
    return Trigger(&Gamepad::rightTrigger);
}

float GetAxis(std::string_view name) {
    if (name == "Horizontal") return Drive().x;
    if (name == "Vertical") return Drive().y;
    // The bool becomes 1 or 0, so this axis has no values in between; "LeftTrigger" gives the
    // analogue reading.
    if (name == "Brake") return GetButton("Brake");
    if (name == "Mouse X") return Look().x;
    if (name == "Mouse Y") return Look().y;
    if (name == "Mouse ScrollWheel") return Scroll().y;
    if (name == "LeftTrigger") return LeftTrigger();
    if (name == "RightTrigger") return RightTrigger();
    return 0;
}

bool GetButton(std::string_view name) {
    if (name == "Brake" && MobileInputState::IsPressed(MobileVehicleAction::Brake)) return true;
    if (name == "Drift" && MobileInputState::IsPressed(MobileVehicleAction::Drift)) return true;
    return AnyBinding(name, [](auto button) { return Input::IsHeld(button); });
}

bool GetButtonDown(std::string_view name) {
    return AnyBinding(name, [](auto button) { return Input::WasPressed(button); });
}

bool GetKey(Key key) {
    return IsGameKey(key) && Input::IsHeld(key);
}

bool GetKeyDown(Key key) {
    return IsGameKey(key) && Input::WasPressed(key);
}

float KeyAxis(Key negative, Key positive) {
    // The bools are promoted to int before the subtraction, so the negative key alone gives 0 - 1
    // = -1.
    return GetKey(positive) - GetKey(negative);
}

}  // namespace gravlin::GameInput
