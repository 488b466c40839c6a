#pragma once

#include "platform/core/math.h"

// The interface is measured from the top left, with y growing downwards.
namespace gravlin {

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    Vec2 Start() const { return {left, top}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
};

struct Area {
    Vec2 min{0};
    Vec2 max{0};

    static Area Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    /// The point at (0, 0) top left to (1, 1) bottom right.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Area Inset(const Insets& by) const { return {min + by.Start(), max - Vec2{by.right, by.bottom}}; }
    Area Shifted(Vec2 by) const { return {min + by, max + by}; }
    Area Intersection(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool operator==(const Area&) const = default;
};

/// Scale, rotation and shift in the plane.
struct PlaneTransform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    Vec2 Apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    Vec2 Undo(Vec2 point) const;
    /// The upright box around a transformed area.
    Area Apply(const Area& area) const;
    /// This transform after first scaling and turning (degrees, clockwise) about a point.
    PlaneTransform About(Vec2 point, Vec2 scale, float degrees) const;
    bool IsUpright() const { return xAxis.y == 0 && yAxis.x == 0; }
};

/// The nine usual anchors and alignments, as fractions of a box.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 0}, Top{0.5f, 0}, TopRight{1, 0};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 1}, Bottom{0.5f, 1}, BottomRight{1, 1};
}  // namespace Anchor

}  // namespace gravlin
