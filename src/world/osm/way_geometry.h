#pragma once

// Tidying a way's line before it becomes a spline. Lines of fewer than three points are left as they are.

#include "world/roads/morvenda_spline.h"

namespace gravlin::Morvenda::OSM {

using Knots = std::vector<RoadBuilder::MorvendaSplineKnot>;

/// In one pass, drops each point within `tolerance` metres of the line from the last kept point to the next one.
Knots SimplifyPolyline(const Knots& points, float tolerance);
/// Drops each point closer than `minDistance` metres to the last kept one, but always leaves two.
Knots RemoveCloseNodes(const Knots& points, float minDistance);
/// Gives each knot the mean height of the knots up to `windowRadius` places either side of it.
void SmoothElevations(Knots& knots, int windowRadius);

}  // namespace gravlin::Morvenda::OSM
