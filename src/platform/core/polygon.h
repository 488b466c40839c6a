#pragma once

#include <array>
#include <vector>

#include "platform/core/math.h"

namespace gravlin {

/// Twice the area; above zero for an outline that runs anticlockwise with y up.
float SignedArea(const std::vector<Vec2>& outline);
/// Corner indices of triangles that fill an anticlockwise outline, which may be concave.
std::vector<std::array<size_t, 3>> Triangulate(const std::vector<Vec2>& outline);

}  // namespace gravlin
