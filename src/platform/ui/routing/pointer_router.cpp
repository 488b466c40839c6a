/*
 * Replays the frame's device events in order and keeps a Track for each pointer between frames.
 * Move updates the position, the hover and any drag; Press and Release then act on the target that
 * is hovered. Targets are found by a pick in the UI, or else in the world, and a climb to the
 * nearest live PointerTarget. A press ends in a click only if no drag began and the pointer is
 * still over the pressed target.
 */
#include "platform/ui/routing/pointer_router.h"

#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/routing/world_pick.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets/text_field.h"

namespace gravlin {
namespace {

/// Part of the screen's height that a press may wander and still be a click.
constexpr float kDragThreshold = 0.015f;

PointerTarget* TargetAround(const SceneObject* object) {
    for (; object; object = object->Parent())
        if (auto* target = object->Get<PointerTarget>(); target && target->IsLive()) return target;
    return nullptr;
}

PointerTarget* NextOutwards(const PointerTarget& target) {
    return TargetAround(target.Object().Parent());
}

PointerTarget* TargetAt(Vec2 position) {
    const SceneObject* widget = Ui::Pick(position);
    // A widget without any live target around it still hides the world behind it, since the world
    // is searched only when no widget is hit.
    return TargetAround(widget ? widget : PickInWorld(position));
}

}  // namespace

void PointerRouter::Update() {
    const std::span<const DeviceEvent> events = Input::Events();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const DeviceEvent& event = events[i];
        if (const auto* touch = std::get_if<TouchEvent>(&event)) Handle(*touch);
        if (const auto* button = std::get_if<MouseButtonEvent>(&event)) Handle(*button);
        if (const auto* scroll = std::get_if<ScrollEvent>(&event)) Handle(*scroll);
        // The button or finger may come up while the window gets no events, so presses end here,
        // without a click.
        if (std::holds_alternative<FocusLostEvent>(event))
            for (auto& [id, track] : tracks) Release(track, false);

        // A fast mouse reports many moves a frame; only the last of a series is worth a search.
        const bool movesOn = i + 1 < events.size() && std::holds_alternative<MouseMoveEvent>(events[i + 1]);
        if (const auto* move = std::get_if<MouseMoveEvent>(&event); move && !movesOn && !Input::IsCursorLocked())
            Move(TrackOf(Pointer::kMouseId), move->position);
    }
}

PointerRouter::Track& PointerRouter::TrackOf(int id) {
    // Creates the track on first use. The map keeps references to its tracks valid while others
    // are added.
    Track& track = tracks[id];
    track.pointer.id = id;
    return track;
}

void PointerRouter::Handle(const TouchEvent& touch) {
    Track& track = TrackOf(touch.id);
    // Moves first, so that Press finds the target under the new finger already hovered.
    Move(track, touch.position);
    if (touch.phase == TouchPhase::Began) Press(track);
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved) return;
    // A phase other than Ended finishes the press without a click. The hover is cleared only
    // afterwards, because Release compares it with the pressed target.
    Release(track, touch.phase == TouchPhase::Ended);
    Hover(track, nullptr);
    tracks.erase(touch.id);
}

void PointerRouter::Handle(const MouseButtonEvent& button) {
    if (button.button != MouseButton::Left) return;
    Track& track = TrackOf(Pointer::kMouseId);
    // The screen may have changed under the resting mouse, and a click may change it again.
    const auto lookAgain = [&] { Hover(track, Input::IsCursorLocked() ? nullptr : TargetAt(track.pointer.position)); };
    lookAgain();
    if (button.down) return Press(track);
    Release(track, true);
    lookAgain();
}

void PointerRouter::Handle(const ScrollEvent& scroll) {
    // Goes outwards until a target's OnScroll returns true.
    PointerTarget* target = TargetAt(TrackOf(Pointer::kMouseId).pointer.position);
    while (target && !target->OnScroll(scroll.notches)) target = NextOutwards(*target);
}

void PointerRouter::Move(Track& track, Vec2 position) {
    // The exchange stores the new position and yields the old one, which makes the difference the
    // step since the last move.
    track.pointer.delta = position - std::exchange(track.pointer.position, position);
    Hover(track, TargetAt(position));
    if (!track.pressed || !track.pressed->IsLive()) return;
    // On a screen 1080 pixels high the press may wander 16.2 pixels before it becomes a drag.
    if (!track.dragging && Distance(position, track.pressedAt) > kDragThreshold * Screen::Size().y) BeginDrag(track);
    // Tested again because BeginDrag calls into targets. A target that takes drags gets them from
    // the first move on; the threshold decides about the click and about handing the press
    // outwards.
    if (track.pressed && track.pressed->TakesDrag()) track.pressed->OnPointerDrag(track.pointer);
}

void PointerRouter::BeginDrag(Track& track) {
    PointerTarget* taker = track.pressed;
    while (taker && !taker->TakesDrag()) taker = NextOutwards(*taker);
    // With no taker `dragging` stays false, so the press can still click however far it has
    // wandered.
    if (!taker) return;
    if (taker != track.pressed) {
        // The inner target gets its up before the outer one gets its down, so each down is paired
        // with one up. A button inside a scrolling list lets go of the press this way.
        track.pressed->OnPointerUp(track.pointer);
        track.pressed = taker;
        taker->OnPointerDown(track.pointer);
    }
    track.dragging = true;
}

void PointerRouter::Hover(Track& track, PointerTarget* target) {
    if (track.hovered == target) return;
    // Stored before the callbacks run, and the old target hears of the exit before the new one
    // hears of the entry.
    if (PointerTarget* left = std::exchange(track.hovered, target)) left->OnPointerExit(track.pointer);
    if (target) target->OnPointerEnter(track.pointer);
}

void PointerRouter::Press(Track& track) {
    // Ends a press that never got its release, so the old target is not left down.
    Release(track, false);
    // A press anywhere but on the field being edited ends the edit.
    if (TextField* field = TextField::Editing(); field && field != track.hovered.Get()) field->EndEditing();
    track.pressed = track.hovered;
    track.pressedAt = track.pointer.position;
    if (track.pressed) track.pressed->OnPointerDown(track.pointer);
}

void PointerRouter::Release(Track& track, bool mayClick) {
    // Both are cleared before any callback, so releasing a track twice sends nothing the second
    // time.
    PointerTarget* pressed = std::exchange(track.pressed, nullptr);
    const bool dragged = std::exchange(track.dragging, false);
    if (!pressed) return;
    pressed->OnPointerUp(track.pointer);
    if (mayClick && !dragged && track.hovered == pressed) pressed->OnPointerClick(track.pointer);
}

}  // namespace gravlin
