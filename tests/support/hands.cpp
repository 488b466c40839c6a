/*
 * Turns a player's gestures into input events and plays frames so that the game takes them in.
 * Gestures aimed at a widget first go through FindWidget, which searches the current layout by
 * name or caption; Locate then turns the match into a pixel, and MoveFocusTo walks the focus to
 * it. Press, Click and Tap run frames between down and up, so that the two do not fall into the
 * same frame. A widget that cannot be found or reached ends in an exception, while Sees just
 * answers false.
 */
#include "support/hands.h"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/core/text.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/focus_layer.h"

namespace gravlin {
namespace {

// Something faded out fully or clipped away entirely does not count; a part left inside the clip
// is enough.
bool IsOnScreen(const UiRect& rect) {
    return rect.placed.alpha > 0 && !rect.ScreenBounds().Intersection(rect.placed.clip).IsEmpty();
}

/// The front match; a control's caption counts for more than a heading that says the same.
UiRect& FindWidget(std::string_view widget) {
    // Ranks are 3 for the object's name, 2 for a text within a control and 1 for any other text.
    // bestRank starts at 1 so that rank 0 is skipped, and an equal rank replaces the earlier
    // match, so the last in layout order wins.
    UiRect* best = nullptr;
    int bestRank = 1;
    for (UiRect* rect : Ui::UpdateLayout()) {
        const auto* label = rect->Object().Get<Label>();
        int rank = rect->Object().name == widget ? 3 : 0;
        if (rank == 0 && label && EqualsIgnoreCase(label->text, widget))
            rank = rect->Object().GetAbove<Control>() ? 2 : 1;
        if (rank < bestRank) continue;
        best = rect;
        bestRank = rank;
    }
    if (!best) throw std::runtime_error(fmt::format("no widget '{}' is showing", widget));
    return *best;
}

}  // namespace

void Hands::Hold(Key key, bool down) {
    Input::Post(KeyEvent{key, down});
}

void Hands::Hold(GamepadButton button, bool down) {
    // Must come first: the event below needs the id of a gamepad that is already connected.
    PlugInGamepad();
    Input::Post(GamepadButtonEvent{Input::CurrentGamepad()->id, button, down});
}

void Hands::Push(GamepadAxis axis, float value) {
    PlugInGamepad();
    Input::Post(GamepadAxisEvent{Input::CurrentGamepad()->id, axis, value});
}

void Hands::PlugInGamepad() {
    if (Input::CurrentGamepad()) return;
    Input::Post(GamepadConnectionEvent{});
    // The connection is just an event until a frame has handled it, and callers read
    // CurrentGamepad straight afterwards.
    game.RunFrames();
}

void Hands::Press(Key key) {
    for (const bool down : {true, false}) {
        Hold(key, down);
        game.RunFrames();
    }
}

void Hands::Press(GamepadButton button) {
    for (const bool down : {true, false}) {
        Hold(button, down);
        game.RunFrames();
    }
}

void Hands::Type(std::string text) {
    Input::Post(TextEvent{std::move(text)});
    game.RunFrames();
}

void Hands::Point(Vec2 pixel) {
    // The second value is the movement since the last position, so it has to be worked out before
    // the event is handled.
    Input::Post(MouseMoveEvent{pixel, pixel - Input::MousePosition()});
    game.RunFrames();
}

void Hands::Click(Vec2 pixel) {
    // Moves the pointer there in frames of its own, so the press finds it already in place.
    Point(pixel);
    for (const bool down : {true, false}) {
        Input::Post(MouseButtonEvent{MouseButton::Left, down});
        game.RunFrames();
    }
}

void Hands::Scroll(float notches) {
    Input::Post(ScrollEvent{{0, notches}});
    game.RunFrames();
}

void Hands::Tap(Vec2 pixel) {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        Input::Post(TouchEvent{0, phase, pixel});
        game.RunFrames();
    }
}

void Hands::Swipe(Vec2 from, Vec2 to) {
    constexpr int kFrames = 20;
    // Frame 0 begins the touch, frames 1 to 19 move it and frame 20 ends it at the far point, 21
    // events in all.
    for (int frame = 0; frame <= kFrames; ++frame) {
        const TouchPhase phase = frame == 0        ? TouchPhase::Began
                                 : frame < kFrames ? TouchPhase::Moved
                                                   : TouchPhase::Ended;
        Input::Post(TouchEvent{0, phase, Lerp(from, to, Smooth(float(frame) / kFrames))});
        game.RunFrames();
    }
}

void Hands::Choose(std::string_view widget, InputDevice device) {
    MoveFocusTo(widget, device);
    device == InputDevice::Gamepad ? Press(GamepadButton::South) : Press(Key::Return);
}

void Hands::MoveFocusTo(std::string_view widget, InputDevice device) {
    constexpr int kMostPresses = 40;
    // Held as a Ref and tested on each pass, because a press may close the screen that the control
    // belongs to.
    const Ref<Control> goal = FindWidget(widget).Object().GetAbove<Control>();
    for (int press = 0; press < kMostPresses && goal && FocusLayer::Front(); ++press) {
        const Control* focused = FocusLayer::Front()->Focused();
        if (focused == goal) return;
        // With nothing focused there is no place to steer from, so this goes to the throw below.
        if (!focused) break;
        Ui::UpdateLayout();
        const Area from = focused->Rectangle().ScreenBounds();
        const Area to = goal->Rectangle().ScreenBounds();
        // The free space between the rectangles on each axis, negative where they overlap. From x
        // 0..100 to x 150..250 gives 50; if both span y 0..40, gap.y is -40 and the press goes
        // sideways.
        const Vec2 gap = glm::max(to.min - from.max, from.min - to.max);
        const Vec2 way = to.Center() - from.Center();
        // Trying the other axis now and then gets round corners.
        const bool vertical = (gap.y >= 0) != (press % 3 == 2 && gap.x >= 0 && gap.y >= 0);
        // Indexes the arrays below in the order up, down, left, right; a negative way.y means up.
        const int arrow = vertical ? (way.y < 0 ? 0 : 1) : (way.x < 0 ? 2 : 3);
        if (device == InputDevice::Gamepad)
            Press(std::array{GamepadButton::PadUp, GamepadButton::PadDown, GamepadButton::PadLeft,
                             GamepadButton::PadRight}[arrow]);
        else
            Press(std::array{Key::UpArrow, Key::DownArrow, Key::LeftArrow, Key::RightArrow}[arrow]);
    }
    throw std::runtime_error(fmt::format("the focus does not reach '{}'", widget));
}

Vec2 Hands::Locate(std::string_view widget, Vec2 fraction) {
    const UiRect& rect = FindWidget(widget);
    const Vec2 pixel = rect.ScreenBounds().At(fraction);
    const SceneObject* front = Ui::Pick(pixel);
    // A hit on something inside the widget, such as its caption, or on something that contains it
    // does not count as covering.
    const bool covered = front && !front->IsWithin(rect.Object()) && !rect.Object().IsWithin(*front);
    if (covered) throw std::runtime_error(fmt::format("widget '{}' is covered by '{}'", widget, front->name));
    if (!rect.placed.clip.Contains(pixel)) throw std::runtime_error(fmt::format("widget '{}' is off the screen", widget));
    return pixel;
}

bool Hands::Sees(std::string_view widgetOrText) {
    return std::ranges::any_of(Ui::UpdateLayout(), [&](const UiRect* rect) {
        const auto* label = rect->Object().Get<Label>();
        // Looser than FindWidget in one way and stricter in another: part of the text is enough,
        // but upper and lower case must agree.
        const bool says = label && label->IsEnabled() && label->text.find(widgetOrText) != std::string::npos;
        return (says || rect->Object().name == widgetOrText) && IsOnScreen(*rect);
    });
}

}  // namespace gravlin
