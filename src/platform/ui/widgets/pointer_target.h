#pragma once

#include "platform/ui/ui_element.h"

namespace gravlin {

/// The mouse with its left button, or one finger.
struct Pointer {
    static constexpr int kMouseId = -1;

    int id = kMouseId;
    Vec2 position{0};  ///< screen pixels
    Vec2 delta{0};     ///< since the last drag event
};

/// Hears the pointers over its object's rectangle or collider, and over those of its children.
class PointerTarget : public UiElement {
public:
    bool BlocksPointer() const override { return true; }

    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}
    virtual void OnPointerDown(const Pointer&) {}
    /// Follows every `OnPointerDown`, wherever the pointer is by then.
    virtual void OnPointerUp(const Pointer&) {}
    virtual void OnPointerClick(const Pointer&) {}

    /// A press that starts to move goes to the innermost target that takes drags; it then clicks nothing.
    virtual bool TakesDrag() const { return false; }
    virtual void OnPointerDrag(const Pointer&) {}
    /// False passes the wheel on to the targets further out.
    virtual bool OnScroll(Vec2 /*notches*/) { return false; }

protected:
    /// In the canvas units of the rectangle's bounds.
    Vec2 LocalPosition(const Pointer& pointer) const;
};

}  // namespace gravlin
