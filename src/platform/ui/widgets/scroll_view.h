#pragma once

#include <optional>

#include "platform/ui/drawing/shape_style.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/pointer_target.h"

namespace gravlin {

/// A window onto a larger child, moved by the wheel, by dragging and by the focus. It masks what lies outside.
class ScrollView : public PointerTarget {
public:
    /// How far the content has moved out at the top or the left, canvas units.
    float Position() const;
    /// The furthest position, as of the last layout.
    float Range() const;
    void SetPosition(float position);
    /// Glides just far enough to show a rectangle inside the content.
    void Reveal(const UiRect& rect);

    bool TakesDrag() const override { return true; }
    void OnPointerDown(const Pointer&) override;
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override;
    bool OnScroll(Vec2 notches) override;
    void PaintOver(Painter& painter, const Area& bounds) override;

    Ref<UiRect> content;
    Axis axis = Axis::Vertical;
    float wheelStep = 120;  ///< canvas units a notch
    Color barColor{1, 1, 1, 0.25f};

    /// The player moved the content by hand.
    Event<> OnScrolled;

protected:
    void OnCreate() override { Rectangle().clipsChildren = true; }
    void OnFrame() override;

private:
    int Along() const { return axis == Axis::Horizontal ? 0 : 1; }
    void GlideTo(float position);

    std::optional<float> destination;
    bool dragging = false;
    float draggedThisFrame = 0;
    float dragSpeed = 0;  ///< canvas units a second
};

}  // namespace gravlin
