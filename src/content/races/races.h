#pragma once

#include "content/town/street_plan.h"

namespace gravlin {

class NavigationMesh;

namespace races {

/// The navigation area of the township's tarmac.
inline constexpr const char* kRoadArea = "Road";
inline constexpr int kRoadAreaIndex = 3;

/// The township's streets and junctions as ground for the drivers of the races.
std::unique_ptr<NavigationMesh> BakeStreets(const town::StreetPlan& plan);

}  // namespace races

/// The race manager, the township's navigation mesh, the rival drivers, the sprint and the circuit with their areas,
/// panels, gates, grids and fly-throughs, and the race display. Offline only.
void AddStreetRaces(const town::StreetPlan& plan);

}  // namespace gravlin
