#pragma once

#include <array>
#include <vector>

#include "platform/core/polygon.h"

namespace gravlin::kit {

struct Vertex {
    Vec3 position;
    Vec3 normal;
};
using Triangle = std::array<Vertex, 3>;
/// Loose triangles, their fronts winding clockwise.
using Surface = std::vector<Triangle>;
using Ring = std::vector<Vec3>;

struct LoftStyle {
    bool closed = true;   ///< each ring's last point joins its first
    bool capped = true;   ///< closed end rings are filled; they must be convex
    bool inward = false;  ///< seen from inside, like a room
};

/// Skins rings of equal length, facing away from their middle whichever way they run. Faces that meet at less than
/// `creaseAngle` degrees are shaded as one curve.
Surface LoftSurface(const std::vector<Ring>& rings, float creaseAngle, LoftStyle style = {});

/// Cuts `reach` metres off each side of every corner, along a curve of `steps` edges.
std::vector<Vec2> RoundCorners(const std::vector<Vec2>& outline, float reach, int steps = 3);
std::vector<Vec2> Ellipse(Vec2 centre, Vec2 radii, int sides);
std::vector<Vec2> Rectangle(Vec2 centre, Vec2 size);

}  // namespace gravlin::kit
