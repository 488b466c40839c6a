/*
 * Scrolls by writing the content's offset along one axis, which is minus the position. The wheel,
 * the end of a drag and Reveal set a destination that OnFrame approaches; a press or SetPosition
 * drops it. PaintOver draws the bar and glides back when the range has shrunk below the position.
 */
#include "platform/ui/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/time.h"
#include "platform/ui/drawing/painter.h"

namespace gravlin {
namespace {

constexpr float kGlideRate = 12;  // 1/s
constexpr float kFlingSeconds = 0.2f;
constexpr float kRevealMargin = 16;
constexpr float kBarThickness = 5;

}  // namespace

float ScrollView::Position() const {
    return content ? -content->offset[Along()] : 0;
}

void ScrollView::SetPosition(float position) {
    destination.reset();
    if (content) content->offset[Along()] = -position;
}

float ScrollView::Range() const {
    if (!content) return 0;
    return std::max(0.f, (content->placed.bounds.Size() - Rectangle().placed.bounds.Size())[Along()]);
}

void ScrollView::GlideTo(float position) {
    destination = std::clamp(position, 0.f, Range());
}

void ScrollView::Reveal(const UiRect& rect) {
    const Area window = Rectangle().placed.bounds.Inset(Insets::All(kRevealMargin));
    const float before = (rect.placed.bounds.min - window.min)[Along()];
    const float beyond = (rect.placed.bounds.max - window.max)[Along()];
    // A rectangle that sticks out at both ends is aligned by its start, as before is tested first.
    // A before of -30 glides 30 back, a beyond of 50 glides 50 on.
    if (before < 0 || beyond > 0) GlideTo(Position() + (before < 0 ? before : beyond));
}

void ScrollView::OnPointerDown(const Pointer&) {
    destination.reset();
    dragging = true;
    dragSpeed = 0;
}

void ScrollView::OnPointerDrag(const Pointer& pointer) {
    const Vec2 before = LocalPosition({.position = pointer.position - pointer.delta});
    const float moved = (before - LocalPosition(pointer))[Along()];
    draggedThisFrame += moved;
    SetPosition(std::clamp(Position() + moved, 0.f, Range()));
    OnScrolled.Raise();
}

void ScrollView::OnPointerUp(const Pointer&) {
    dragging = false;
    GlideTo(Position() + dragSpeed * kFlingSeconds);
}

bool ScrollView::OnScroll(Vec2 notches) {
    const float forward = axis == Axis::Horizontal ? notches.x - notches.y : -notches.y;
    // Counting from the destination lets quick notches add up: two notches of -1 from 0 on a
    // vertical view aim at 240, if the range allows.
    GlideTo(destination.value_or(Position()) + forward * wheelStep);
    OnScrolled.Raise();
    return Range() > 0;
}

void ScrollView::OnFrame() {
    const float elapsed = Time::RealDelta();
    // Halving the old speed every frame lets a finger that rests before it lifts lose its fling.
    if (dragging && elapsed > 0) dragSpeed = (dragSpeed + draggedThisFrame / elapsed) / 2;
    draggedThisFrame = 0;
    if (!destination || !content) return;

    // The gap shrinks exponentially with time, so two short frames cover as much as one of their
    // combined length. The offset is written directly, because SetPosition would drop the
    // destination.
    const float left = (*destination - Position()) * std::exp(-kGlideRate * elapsed);
    content->offset[Along()] = left - *destination;
    if (std::abs(left) < 0.5f) SetPosition(*destination);
}

void ScrollView::PaintOver(Painter& painter, const Area& bounds) {
    const float range = Range();
    // The content may have shrunk since it was scrolled.
    if (Position() > range && !destination) GlideTo(range);
    if (range < 1) return;

    const int along = Along();
    const float window = bounds.Size()[along];
    // A window of 300 with a range of 600 gets a bar 100 long, which travels 200.
    const float length = window * window / (window + range);
    Area bar = bounds;
    bar.min[1 - along] = bar.max[1 - along] - kBarThickness;
    bar.min[along] += (window - length) * std::clamp(Position() / range, 0.f, 1.f);
    bar.max[along] = bar.min[along] + length;
    painter.Fill(bar, {.color = barColor, .cornerRadius = kBarThickness});
}

}  // namespace gravlin
