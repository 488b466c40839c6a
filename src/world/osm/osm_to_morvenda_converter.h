#pragma once

#include "world/osm/converted_road.h"
#include "world/osm/osm_records.h"

/// Turns map ways into roads round the centre of `bounds`, whose x is longitude and whose z is latitude.
namespace gravlin::Morvenda::OSM::OsmToMorvendaConverter {

inline constexpr double MetersPerDegreeLat = 111320;

/// East is +x and north +z.
Vec3 LatLonToWorld(double lat, double lon, float ele, const Bounds& bounds);
inline Vec3 LatLonToWorld(double lat, double lon, const Bounds& bounds) {
    return LatLonToWorld(lat, lon, 0, bounds);
}

/// By the surface, or by the highway type when the surface is not known.
float ResolveFriction(std::string_view surface, std::string_view highwayType);

/// A way with fewer than two nodes is left out; so, with a warning, is one too long to build.
std::vector<ConvertedRoad> ConvertFromJson(std::span<const OsmRoadJson> roads, const Bounds& bounds,
                                           const std::shared_ptr<RoadBuilder::RoadProfileSO>& defaultProfile,
                                           const std::shared_ptr<RoadBuilder::TerrainProfileSO>& defaultTerrainProfile,
                                           bool autoAssignTerrainProfiles);

}  // namespace gravlin::Morvenda::OSM::OsmToMorvendaConverter
