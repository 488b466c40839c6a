#pragma once

#include "platform/render/image.h"
#include "platform/ui/geometry.h"

namespace gravlin {

/// Lays flat inks with smooth edges on an opaque image.
struct Print {
    Image& image;
    PlaneTransform toPixels;

    void Polygon(const std::vector<Vec2>& corners, Color ink) const;
    void Box(Vec2 min, Vec2 max, Color ink) const { Polygon({min, {max.x, min.y}, max, {min.x, max.y}}, ink); }
    void Disc(Vec2 center, float radius, Color ink) const;
};

}  // namespace gravlin
