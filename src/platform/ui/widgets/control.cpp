#include "platform/ui/widgets/control.h"

#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/drawing/painter.h"
#include "platform/ui/picture.h"
#include "platform/ui/widgets/focus_layer.h"

namespace gravlin {
namespace {

constexpr float kDisabledOpacity = 0.38f;
constexpr float kFocusRingWidth = 3;
constexpr float kFocusRingDistance = 7;

bool IsFocusShown() {
    return Input::LastUsedDevice() == InputDevice::Keyboard || Input::LastUsedDevice() == InputDevice::Gamepad;
}

}  // namespace

void Control::Focus() {
    if (auto* layer = Object().GetAbove<FocusLayer>()) layer->SetFocus(*this);
}

bool Control::HasFocus() const {
    FocusLayer* layer = FocusLayer::Front();
    return layer && layer->Focused() == this;
}

float Control::Opacity() const {
    return interactable ? 1 : kDisabledOpacity;
}

void Control::OnPointerDown(const Pointer&) {
    pressed = interactable;
    if (interactable && focusable) Focus();
}

void Control::OnPointerClick(const Pointer&) {
    if (interactable) OnSubmit();
}

void Control::PaintOver(Painter& painter, const Area& bounds) {
    const auto* face = Object().Get<Picture>();
    if (!face) return;
    ShapeStyle wash{.cornerRadius = face->cornerRadius, .slant = face->slant};
    painter.Ease(hoverBlend, IsHovered());
    wash.color = pressed && hovered ? pressedColor : hoverColor.WithAlpha(hoverColor.a * hoverBlend);
    painter.Fill(bounds, wash);
    PaintFocus(painter, bounds, wash);
}

void Control::PaintFocus(Painter& painter, const Area& bounds, const ShapeStyle& outline) const {
    if (!IsFocusShown() || !HasFocus()) return;
    painter.Fill(bounds.Inset(Insets::All(-kFocusRingDistance)),
                 {.color = {0, 0, 0, 0},
                  .cornerRadius = outline.cornerRadius + kFocusRingDistance,
                  .slant = outline.slant,
                  .borderWidth = kFocusRingWidth,
                  .borderColor = focusColor});
}

}  // namespace gravlin
