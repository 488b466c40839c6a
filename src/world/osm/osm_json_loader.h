#pragma once

// A box on the map is a `Bounds` whose x is longitude and whose z is latitude, in degrees. The filters keep, in file
// order, what has a node inside it.

#include <filesystem>

#include "platform/core/math.h"
#include "platform/core/result.h"
#include "world/osm/osm_records.h"

namespace gravlin::Morvenda::OSM {

namespace OsmJsonLoader {
Result<OsmRoadExport> Load(const std::filesystem::path& path);
std::vector<OsmRoadJson> FilterByBounds(const OsmRoadExport& data, const Bounds& worldBounds);
/// Also keeps only the ways whose name, highway type or reference contains `nameFilter`, in any case.
std::vector<OsmRoadJson> FilterByBoundsAndName(const OsmRoadExport& data, const Bounds& worldBounds,
                                               std::string_view nameFilter);
}  // namespace OsmJsonLoader

namespace BuildingJsonLoader {
Result<OsmBuildingExport> Load(const std::filesystem::path& path);
std::vector<OsmBuildingJson> FilterByBounds(const OsmBuildingExport& data, const Bounds& worldBounds);
}  // namespace BuildingJsonLoader

}  // namespace gravlin::Morvenda::OSM
