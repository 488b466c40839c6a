#pragma once

#include "platform/render/overlay.h"
#include "platform/ui/drawing/shape_style.h"
#include "platform/ui/ui_rect.h"

namespace gravlin {

/// The triangles of one rounded, slanted rectangle. Its edges are smoothed by a band one pixel wide that fades out,
/// so the overlay needs neither multisampling nor a costly shader.
class ShapeMesh {
public:
    ShapeMesh(OverlayList& overlay, const Placement& placement, const Area& bounds, const ShapeStyle& style);

    void AddShadow() const;
    void AddBody(const std::shared_ptr<const Texture>& texture, const Area& uv) const;
    void AddBorder() const;

private:
    /// Clockwise from the top left corner, with equally many points on each corner.
    using Ring = std::vector<OverlayList::Vertex>;

    /// The outline moved inwards by `inset`, shaded from one colour to the other along the style's gradient.
    Ring MakeRing(float inset, Color from, Color to, const Area& uv = {}) const;
    Ring MakeRing(float inset, Color color) const { return MakeRing(inset, color, color); }
    void AddBand(const Ring& outer, const Ring& inner, const std::shared_ptr<const Texture>& texture = {}) const;
    void AddInterior(const Ring& ring, const std::shared_ptr<const Texture>& texture) const;

    OverlayList& overlay;
    const Placement& placement;
    const ShapeStyle& style;
    Area bounds;
    float radius = 0;
    float feather = 0;  ///< half the soft band, canvas units; 0 where all edges lie on the pixel grid
    int cornerSegments = 0;
};

}  // namespace gravlin
