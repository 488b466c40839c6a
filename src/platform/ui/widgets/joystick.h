#pragma once

#include <optional>

#include "platform/ui/drawing/shape_style.h"
#include "platform/ui/widgets/pointer_target.h"

namespace gravlin {

/// An on-screen stick that follows the finger that pressed it. Its base is the object's `Picture`.
class Joystick : public PointerTarget {
public:
    /// At most 1 long, with +y up; zero while nothing holds it.
    Vec2 Value() const { return value; }

    bool TakesDrag() const override { return true; }
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void Paint(Painter& painter, const Area& bounds) override;

    float deadZone = 0.08f;  ///< part of the full travel
    float knobSize = 0.42f;  ///< part of the base's width
    Color knobColor{1, 1, 1, 0.85f};

protected:
    void OnDisable() override;

private:
    float Travel(const Area& bounds) const { return bounds.Size().x * (1 - knobSize) / 2; }

    std::optional<int> holder;
    Vec2 value{0};
};

}  // namespace gravlin
