#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace gravlin {
struct Mesh;
}

/// Blocks from a map's building footprints and tags.
namespace gravlin::Morvenda::RoadBuilder::BuildingMeshBuilder {

/// A closed block that faces outwards whichever way the footprint runs; a last point that repeats the first is
/// dropped. Vertices: the floor's centre and ring, the roof's, then four for each wall. None for under three points.
std::shared_ptr<Mesh> BuildBuildingMesh(std::span<const Vec3> footprint, float height);

/// Metres, by the levels when they are a positive whole number and else by the type.
float ResolveBuildingHeight(std::string_view buildingType, std::string_view levels);
/// The web colour when there is one, else the type's.
Color ResolveBuildingColor(std::string_view buildingType, std::string_view colour);

}  // namespace gravlin::Morvenda::RoadBuilder::BuildingMeshBuilder
