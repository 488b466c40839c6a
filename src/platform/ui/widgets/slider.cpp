/*
 * Turns key presses and pointer positions into a value, both through SetValue, which clamps it and
 * raises OnValueChanged on a real change. Pointer input and painting share Track, so the knob is
 * drawn where the pointer put it.
 */
#include "platform/ui/widgets/slider.h"

#include <algorithm>

#include "platform/ui/drawing/painter.h"
#include "platform/ui/ui_rect.h"

namespace gravlin {

void Slider::SetValue(float newValue) {
    newValue = std::clamp(newValue, minValue, maxValue);
    if (newValue == value) return;
    value = newValue;
    OnValueChanged.Raise(value);
}

bool Slider::OnMove(Vec2 direction) {
    if (direction.x == 0) return false;
    // A press to the right from 0.98 with the default settings asks for 1.03 and ends at 1.
    SetValue(value + direction.x * keyStep * (maxValue - minValue));
    return true;
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    if (interactable) OnPointerDrag(pointer);
}

void Slider::OnPointerDrag(const Pointer& pointer) {
    const Area track = Track(Rectangle().placed.bounds);
    SetValue(Lerp(minValue, maxValue, Progress(track.min.x, track.max.x, LocalPosition(pointer).x)));
}

void Slider::Paint(Painter& painter, const Area& bounds) {
    const Area track = Track(bounds);
    const Vec2 knob = track.At({Progress(minValue, maxValue, value), 0.5f});
    painter.Fill(track, {.color = trackColor, .cornerRadius = trackHeight});
    painter.Fill({track.min, {knob.x, track.max.y}}, {.color = fillColor, .cornerRadius = trackHeight});
    if (knobSize > 0) {
        const Area knobBounds = Area::Around(knob, Vec2{IsHovered() ? knobSize * 1.15f : knobSize});
        const ShapeStyle knobStyle{.color = knobColor, .cornerRadius = knobSize, .shadowSize = knobSize / 5};
        painter.Fill(knobBounds, knobStyle);
        PaintFocus(painter, knobBounds, knobStyle);
    } else {
        PaintFocus(painter, track, {.cornerRadius = trackHeight});
    }
}

Area Slider::Track(const Area& bounds) const {
    // One knob narrower than the bounds, so the resting knob stays inside at both ends: bounds 200
    // wide and a knob of 28 leave a track from 14 to 186.
    return Area::Around(bounds.Center(), {bounds.Size().x - knobSize, trackHeight});
}

}  // namespace gravlin
