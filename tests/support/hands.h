#pragma once

#include <string>
#include <string_view>

#include "platform/input/input.h"
#include "support/test_engine.h"

namespace gravlin {

/// A player's hands on the devices. Each gesture plays the frames that it takes.
///
/// A widget is named by its object's name, such as "Button_Play", or by a text that it shows. Pointing at one that
/// does not show, or that something else covers, throws.
class Hands {
public:
    explicit Hands(TestEngine& game) : game(game) {}

    void Press(Key key);
    /// Plugs a gamepad in first if there is none; so do the other gamepad gestures.
    void Press(GamepadButton button);
    void Type(std::string text);

    /// These three take effect in the next frame and last until changed.
    void Hold(Key key, bool down = true);
    void Hold(GamepadButton button, bool down = true);
    void Push(GamepadAxis axis, float value);

    void Point(Vec2 pixel);
    void Click(Vec2 pixel);
    void Click(std::string_view widget) { Click(Locate(widget)); }
    void Scroll(float notches);
    void Tap(Vec2 pixel);
    void Tap(std::string_view widget) { Tap(Locate(widget)); }
    void Swipe(Vec2 from, Vec2 to);

    /// Steers the focus to a control with the arrow keys or the gamepad's pad, then presses Return or south.
    void Choose(std::string_view widget, InputDevice device = InputDevice::Keyboard);
    void MoveFocusTo(std::string_view widget, InputDevice device = InputDevice::Keyboard);

    /// The pixel at that fraction of the widget's rectangle.
    static Vec2 Locate(std::string_view widget, Vec2 fraction = {0.5f, 0.5f});
    /// Whether such a widget, or a text containing this, is on the screen and not faded out.
    static bool Sees(std::string_view widgetOrText);

private:
    void PlugInGamepad();

    TestEngine& game;
};

}  // namespace gravlin
