/*
 * Turns held directions, key presses and typed text into calls on the front focus layer and its
 * focused control. Update takes the step, feeds the text field, and then runs one branch of
 * cancel, submit or move. A step is offered to the focused control first, then to the layer's
 * sideways listeners, and last to a search for the candidate with the smallest Detour. While the
 * front layer is not listening none of this happens, but the held direction is still tracked.
 */
#include "platform/ui/routing/focus_router.h"

#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets/focus_group.h"
#include "platform/ui/widgets/focus_layer.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/text_field.h"

namespace gravlin {
namespace {

constexpr double kRepeatDelay = 0.4;      ///< s
constexpr double kRepeatInterval = 0.11;  ///< s
constexpr float kStickPush = 0.6f;
/// How much worse it is for a control to lie off to the side than to lie further ahead.
constexpr float kSidewaysCost = 3;

struct Arrow {
    Vec2 direction;
    Key key;
    Key letter;
    GamepadButton button;
};

constexpr std::array kArrows{
    Arrow{{0, -1}, Key::UpArrow, Key::W, GamepadButton::PadUp},
    Arrow{{0, 1}, Key::DownArrow, Key::S, GamepadButton::PadDown},
    Arrow{{-1, 0}, Key::LeftArrow, Key::A, GamepadButton::PadLeft},
    Arrow{{1, 0}, Key::RightArrow, Key::D, GamepadButton::PadRight},
};

bool IsHeld(const Arrow& arrow) {
    const Gamepad* pad = Input::CurrentGamepad();
    // The stick's y grows upwards and the arrows' y downwards, hence the flip: a stick at (0, 0.8)
    // becomes (0, -0.8) and scores 0.8 for up, which is over the push needed.
    const bool byStick = pad && glm::dot(pad->leftStick * Vec2{1, -1}, arrow.direction) > kStickPush;
    const bool byLetter = !TextField::Editing() && Input::IsHeld(arrow.letter);
    return byStick || byLetter || Input::IsHeld(arrow.key) || Input::IsHeld(arrow.button);
}

bool WasPressed(const Arrow& arrow) {
    return Input::WasPressed(arrow.key) || Input::WasPressed(arrow.letter) || Input::WasPressed(arrow.button);
}

template <class... Buttons>
bool TakePress(Buttons... buttons) {
    // Read before anything is consumed; then all the buttons are consumed, also those that were
    // not pressed.
    const bool pressed = (Input::WasPressed(buttons) || ...);
    (Input::Consume(buttons), ...);
    return pressed;
}

void FeedTextField(Control* focused) {
    for (const DeviceEvent& event : Input::Events()) {
        if (const auto* typed = std::get_if<TextEvent>(&event)) {
            // The character that starts an edit is typed too, because the field being edited is
            // looked up again right after.
            if (auto* field = dynamic_cast<TextField*>(focused); field && !TextField::Editing()) field->BeginEditing();
            if (TextField* field = TextField::Editing()) field->Type(typed->utf8);
        }
        if (const auto* key = std::get_if<KeyEvent>(&event); key && key->down && TextField::Editing())
            TextField::Editing()->PressEditingKey(key->key);
    }
}

/// How far one has to go from one box to the other in a direction; infinite if it does not lie that way.
float Detour(const Area& from, const Area& to, Vec2 direction) {
    const int along = direction.x != 0 ? 0 : 1;
    const int across = 1 - along;
    // Negative on an axis where the boxes overlap: 0..40 and 30..70 give -10.
    const Vec2 gap = glm::max(to.min - from.max, from.min - to.max);
    const Vec2 shift = to.Center() - from.Center();
    // Boxes may overlap a little and still count as neighbours; only an overlap deeper than half
    // the smaller box rules the way out.
    const bool overlaps = gap[along] < -std::min(from.Size()[along], to.Size()[along]) / 2;
    if (glm::dot(shift, direction) <= 0 || overlaps) return INFINITY;
    // A control 10 ahead and 20 aside costs 10 + 20 * 3 = 70 and loses to one 50 straight ahead.
    // The small last term prefers the better centred of two that are otherwise equal.
    return std::max(gap[along], 0.f) + std::max(gap[across], 0.f) * kSidewaysCost + std::abs(shift[across]) * 0.01f;
}

void GiveFocus(Control& control) {
    control.Focus();
    if (auto* view = control.Object().GetAbove<ScrollView>()) view->Reveal(control.Rectangle());
}

/// Where the focus lands when the way from `from` leads to `nearest`.
Control& Arrival(Control& nearest, const Control& from, const std::vector<Control*>& candidates) {
    const auto* group = nearest.Object().GetAbove<FocusGroup>();
    // The entry matters only when the focus comes into the group from outside; within it the
    // nearest control wins.
    if (!group || from.Object().IsWithin(group->Object())) return nearest;
    Control* entry = group->entry.Get();
    const bool takes =
        entry && entry->Object().IsWithin(group->Object()) && std::ranges::find(candidates, entry) != candidates.end();
    return takes ? *entry : nearest;
}

void MoveFocus(FocusLayer& layer, const Control& from, Vec2 direction) {
    // Listeners take sideways steps whole, as -1 or 1, and the focus stays where it is.
    if (direction.x != 0 && layer.OnSideways.HasListeners()) return layer.OnSideways.Raise(RoundToInt(direction.x));
    // The search below compares rectangles on the screen, so they have to be up to date first.
    Ui::UpdateLayout();
    Control* best = nullptr;
    float shortest = INFINITY;
    const std::vector<Control*> candidates = layer.Candidates();
    for (Control* candidate : candidates) {
        const float detour = Detour(from.Rectangle().ScreenBounds(), candidate->Rectangle().ScreenBounds(), direction);
        // On a tie the earlier candidate stays. Infinite detours end here too, among them that of
        // the focused control itself, whose centre has not shifted.
        if (detour >= shortest) continue;
        shortest = detour;
        best = candidate;
    }
    if (best) GiveFocus(Arrival(*best, from, candidates));
}

}  // namespace

void FocusRouter::Update() {
    // Taken before the early return, so a direction held while a layer does not listen is not
    // mistaken for a new one later.
    const Vec2 step = TakeStep();
    FocusLayer* layer = FocusLayer::Front();
    if (layer && !layer->IsListening()) return;
    // A field being edited comes before the layer's own focus; with neither, this is null.
    Control* focused = TextField::Editing() ? TextField::Editing() : layer ? layer->Focused() : nullptr;
    FeedTextField(focused);

    if (Input::WasPressed(Key::Escape) || Input::WasPressed(GamepadButton::East)) {
        const bool taken = focused && focused->OnCancel();
        const bool goesToLayer = !taken && layer && layer->OnCancel.HasListeners();
        // Consumed before the layer's listeners run, and only if somebody takes the cancel;
        // otherwise the press is left for other readers.
        if (taken || goesToLayer) TakePress(Key::Escape, GamepadButton::East);
        if (goesToLayer) layer->OnCancel.Raise();
    } else if (focused && TakePress(Key::Return, Key::KeypadEnter, GamepadButton::South)) {
        focused->OnSubmit();
    } else if (focused && step != Vec2{0} && !focused->OnMove(step) && layer) {
        // Reached only when the control has declined the step in OnMove.
        MoveFocus(*layer, *focused, step);
    }
}

Vec2 FocusRouter::TakeStep() {
    // The first match wins, so a diagonal push counts as up or down, never as two steps.
    const auto arrow = std::ranges::find_if(kArrows, IsHeld);
    const Vec2 direction = arrow == kArrows.end() ? Vec2{0} : arrow->direction;
    const bool changed = std::exchange(heldDirection, direction) != direction;
    if (arrow == kArrows.end()) return direction;

    // A key let go and pressed again between two frames leaves the direction unchanged, so the
    // press itself is asked for as well.
    const bool fresh = changed || WasPressed(*arrow);
    if (!fresh && Time::RealNow() < nextRepeat) return Vec2{0};
    // A direction held from 0 s counts at about 0, 0.4, 0.51 and 0.62 s.
    nextRepeat = Time::RealNow() + (fresh ? kRepeatDelay : kRepeatInterval);
    return direction;
}

}  // namespace gravlin
