#pragma once

#include "platform/ui/drawing/shape_style.h"
#include "platform/ui/widgets/pointer_target.h"

namespace gravlin {

/// A widget that the player operates by pointer, or by keyboard and gamepad while it has the focus.
/// If the object has a `Picture`, the control shows its state over it, in that picture's shape.
class Control : public PointerTarget {
public:
    /// Moves the focus here. It counts only inside the front `FocusLayer`.
    void Focus();
    bool HasFocus() const;

    /// Return, or the gamepad's south button.
    virtual void OnSubmit() {}
    /// Escape, or the gamepad's east button. False passes it on to the focus layer.
    virtual bool OnCancel() { return false; }
    /// An arrow, with +y down. False lets the focus move that way.
    virtual bool OnMove(Vec2 /*direction*/) { return false; }

    void PaintOver(Painter& painter, const Area& bounds) override;
    float Opacity() const override;
    void OnPointerEnter(const Pointer&) override { hovered = true; }
    void OnPointerExit(const Pointer&) override { hovered = false; }
    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override { pressed = false; }
    void OnPointerClick(const Pointer&) override;

    bool interactable = true;
    bool focusable = true;
    Color hoverColor{1, 1, 1, 0.14f};
    Color pressedColor{0, 0, 0, 0.3f};
    Color focusColor{1, 1, 1, 1};

protected:
    void OnDisable() override { hovered = pressed = false; }
    /// Rings the bounds while the player is steering the focus and it is here.
    void PaintFocus(Painter& painter, const Area& bounds, const ShapeStyle& outline) const;
    bool IsHovered() const { return hovered && interactable; }

private:
    bool hovered = false;
    bool pressed = false;
    float hoverBlend = 0;
};

}  // namespace gravlin
