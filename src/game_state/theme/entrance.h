#pragma once

#include "platform/ui/ui_element.h"

namespace gravlin::theme {

/// Fades and slides its object into place whenever it is shown, on the real clock.
class EntranceEffect : public UiElement {
public:
    float Opacity() const override { return Lerp(kFirstOpacity, 1, Arrival()); }
    Vec2 Displacement() const override { return from * (1 - Arrival()); }

    Vec2 from{0};  ///< canvas units off its place

private:
    /// Not zero, so that it answers the pointer from its first frame.
    static constexpr float kFirstOpacity = 0.02f;

    void OnEnable() override;
    float Arrival() const;

    double shownAt = 0;  ///< real time, s
};

}  // namespace gravlin::theme
