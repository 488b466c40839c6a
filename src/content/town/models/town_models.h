#pragma once

#include "platform/core/math.h"
#include "world/buildings/building_prefab_library.h"

namespace gravlin::town {

/// A home's walled plot, m. Its origin is the middle of its front wall and it reaches back along -z.
inline constexpr Vec2 kPlotSize{16, 20};
inline constexpr int kHomeKinds = 14;
inline constexpr int kTreeKinds = 3;        ///< of each species, named "jacaranda_0" and so on
inline constexpr float kWireHeight = 7.6f;  ///< m, on a power pole

/// Types "house_0" and up.
Morvenda::RoadBuilder::BuildingPrefabLibrary HomeLibrary();

/// Each registers templates under "Props/".
void RegisterPlants();
void RegisterStreetFurniture();
void RegisterLandmarks();

}  // namespace gravlin::town
