#pragma once

#include "content/cars/body/body_design.h"
#include "content/kit/surface.h"

namespace gravlin {

using Outline = std::vector<Vec2>;

/// The part of a convex outline that lies to the left of the line through two points.
Outline LeftOf(const Outline& outline, Vec2 from, Vec2 to);
/// The anticlockwise convex outline round some points.
Outline ConvexHull(Outline points);

/// A convex outline held up to a surface from one side, to paint through or to cut along.
class Stencil {
public:
    /// `margin` grows the outline on every side, or below zero shrinks it.
    Stencil(View view, const Outline& outline, float margin = 0);

    /// What it shows of the faces that are turned toward it, raised by `lift` metres.
    kit::Surface Trace(const kit::Surface& surface, float lift) const;
    /// The surface without what it shows of the faces that are turned toward it.
    kit::Surface Punch(const kit::Surface& surface) const;
    /// The surface without all that lies behind it.
    kit::Surface Drill(const kit::Surface& surface) const;

private:
    using Polygon = std::vector<kit::Vertex>;

    struct Edge {
        Vec2 inward;
        float offset;
    };

    bool Faces(const kit::Triangle& triangle) const;
    Polygon Keep(const Polygon& polygon, Edge edge) const;
    Polygon Within(const kit::Triangle& triangle) const;
    void AddWithout(const kit::Triangle& triangle, kit::Surface& surface) const;

    View view;
    std::vector<Edge> edges;
};

}  // namespace gravlin
