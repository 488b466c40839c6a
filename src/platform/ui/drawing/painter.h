#pragma once

#include <memory>

#include "platform/ui/drawing/shape_style.h"
#include "platform/ui/ui_rect.h"

namespace gravlin {

class OverlayList;
class TextBlock;
class Texture;

/// Turns shapes and text, given in canvas units, into the overlay's triangles.
class Painter {
public:
    /// `elapsed` is the real time since the interface was last painted.
    Painter(OverlayList& overlay, float elapsed) : overlay(overlay), elapsed(elapsed) {}

    /// What follows is moved, clipped and faded as that rectangle is.
    void Begin(const Placement& newPlacement);
    void NarrowClip(const Area& bounds);

    void Fill(const Area& bounds, const ShapeStyle& style, const std::shared_ptr<const Texture>& texture = {},
              const Area& uv = {{0, 0}, {1, 1}});
    void DrawText(TextBlock& text, const Area& box, Vec2 alignment, Color color, Color shadow = kClear);

    /// Moves a widget's blend between two looks towards its target. Looks cost nothing in frames that are not drawn.
    void Ease(float& blend, float target) const;

private:
    void DrawGlyphs(const TextBlock& text, float rasterScale, const Area& box, Vec2 alignment, Color color,
                    bool ownColors);
    float PixelsPerUnit() const { return Length(placement.toScreen.yAxis); }
    bool IsOutOfSight(const Area& bounds) const;
    void ApplyClip();

    OverlayList& overlay;
    float elapsed;
    Placement placement;
};

}  // namespace gravlin
