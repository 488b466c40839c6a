/*
 * Flips the switch on submit and paints it. Paint eases knobPosition towards isOn and takes both
 * the track's colour and the knob's place from it.
 */
#include "platform/ui/widgets/toggle.h"

#include "platform/ui/drawing/painter.h"

namespace gravlin {

void Toggle::OnSubmit() {
    isOn = !isOn;
    OnValueChanged.Raise(isOn);
}

void Toggle::Paint(Painter& painter, const Area& bounds) {
    const float radius = bounds.Size().y / 2;
    painter.Ease(knobPosition, isOn);
    const ShapeStyle track{.color = Lerp(trackColor, onColor, knobPosition), .cornerRadius = radius};
    painter.Fill(bounds, track);

    // Bounds of 100 by 40 leave a line from 20 to 80 for the knob's centre.
    const Vec2 knob = bounds.Inset(Insets::All(radius)).At({knobPosition, 0});
    const float knobSize = radius * (IsHovered() ? 1.7f : 1.5f);
    painter.Fill(Area::Around(knob, Vec2{knobSize}), {.color = knobColor, .cornerRadius = radius});
    PaintFocus(painter, bounds, track);
}

}  // namespace gravlin
