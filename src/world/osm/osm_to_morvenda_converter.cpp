/*
 * Converts map ways into roads in metres, ready to be built. For each way `ConvertFromJson`
 * projects and tidies the nodes into knots, checks the length against the limits, and then fills
 * in the name, the segments and the terrain profile. The tags are free text, so a width, lane
 * count or surface that cannot be used falls back to a default instead of failing the import. The
 * order of the ways is kept, but some may be left out, so results must not be matched to the input
 * by index.
 */
#include "world/osm/osm_to_morvenda_converter.h"

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/scene/resources.h"
#include "world/osm/way_geometry.h"
#include "world/terrain/zimbabwe_terrain_topology.h"

namespace gravlin::Morvenda::OSM::OsmToMorvendaConverter {
namespace {

using namespace RoadBuilder;

constexpr float kSimplifyTolerance = 0.5f;  // m
constexpr float kClosestNodes = 0.3f;       // m
constexpr int kElevationWindow = 3;         // knots either side

// Beyond these the data is broken, and would only fill the memory with mesh.
constexpr int kMostLanes = 32;
constexpr float kWidestRoad = 200;           // m
constexpr float kLongestWay = 100'000;       // m
constexpr float kLongestImport = 2'000'000;  // m

using Friction = std::pair<std::string_view, float>;
constexpr Friction kSurfaceFriction[]{{"asphalt", 1},    {"paved", 0.95f}, {"concrete", 0.9f},  {"cobblestone", 0.7f},
                                      {"sett", 0.65f},   {"stone", 0.6f},  {"compacted", 0.6f}, {"gravel", 0.5f},
                                      {"unpaved", 0.4f}, {"dirt", 0.35f},  {"earth", 0.3f}};
constexpr Friction kHighwayFriction[]{{"motorway", 1},      {"trunk", 0.95f},   {"primary", 0.9f},
                                      {"secondary", 0.85f}, {"tertiary", 0.8f}, {"residential", 0.75f},
                                      {"service", 0.6f},    {"track", 0.4f},    {"path", 0.3f}};
constexpr float kOtherFriction = 0.7f;

// The whole key must match, in any case of letters; the first match wins. An empty key matches
// nothing in these tables and so gives the fallback.
float FrictionOr(std::span<const Friction> table, std::string_view key, float fallback) {
    for (const auto& [name, friction] : table)
        if (EqualsIgnoreCase(name, key)) return friction;
    return fallback;
}

/// 0 for a tag such as "2;3", and for an absurd one.
int LaneCountOf(const OsmRoadJson& way) {
    const int lanes = ParseInt(way.lanes).value_or(0);
    return lanes > 0 && lanes <= kMostLanes ? lanes : 0;
}

// The order matters. Projection comes first because the tolerances are in metres, elevations are
// smoothed over the knots that remain, and tangents come last because they depend on the final
// positions.
Knots ToKnots(const OsmRoadJson& way, const Bounds& bounds) {
    Knots knots;
    for (const OsmNodeJson& node : way.nodes) {
        knots.push_back({.position = LatLonToWorld(node.lat, node.lon, node.ele, bounds),
                         .osmNodeId = ParseInt64(node.osm_node_id).value_or(0)});
    }
    knots = RemoveCloseNodes(SimplifyPolyline(knots, kSimplifyTolerance), kClosestNodes);
    SmoothElevations(knots, kElevationWindow);
    if (knots.size() > 2)
        for (MorvendaSplineKnot& knot : knots) knot.laneCountOverride = LaneCountOf(way);
    SetAutoTangents(knots);
    return knots;
}

// Straight distances between knots, so at most the length of the curve through them.
float ChordLength(const Knots& knots) {
    float length = 0;
    for (size_t i = 1; i < knots.size(); ++i) length += Distance(knots[i - 1].position, knots[i].position);
    return length;
}

MorvendaRoadSegment SegmentFor(const OsmRoadJson& way, const ConvertedRoad& road) {
    const float width = ParseFloat(way.width).value_or(0);
    const bool hasWidth = width > 0 && width <= kWidestRoad;
    // The width becomes a factor of the profile's own: a 12 m way on an 8 m profile gives 1.5. A
    // width that is absent, not positive or above `kWidestRoad` gives 1.
    return {.widthMultiplier = hasWidth ? width / ProfileOrBare(road.Profile.get()).roadWidth : 1,
            .laneCountOverride = LaneCountOf(way),
            .osmWayId = road.OsmWayId,
            .surfaceType = ParseSurfaceType(road.Surface),
            .frictionCoefficient = ResolveFriction(road.Surface, road.HighwayType)};
}

// The id is added to a reference because many ways share one: reference "A1" and way 42 give
// "A1_42". A plain name is used without the id.
std::string NameFor(const OsmRoadJson& way, int64_t wayId) {
    if (!way.ref_field.empty()) return fmt::format("{}_{}", way.ref_field, wayId);
    return way.name.empty() ? fmt::format("OSM_{}", wayId) : way.name;
}

// A preset whose profile cannot be loaded costs only a warning, and the way keeps the default.
std::shared_ptr<TerrainProfileSO> PresetProfileOr(std::string_view highway,
                                                  std::shared_ptr<TerrainProfileSO> fallback) {
    const std::string preset = PresetName(ZimbabweTerrainTopology::ResolvePresetForHighway(highway));
    const std::string path = "TerrainProfiles/TerrainProfile_" + preset;
    if (auto profile = Resources::Load<TerrainProfileSO>(path)) return profile;
    Log::Warning("[OSM Importer] Auto-terrain profile not found for preset '{}' at path '{}'. Using default.", preset,
                 path);
    return fallback;
}

}  // namespace

Vec3 LatLonToWorld(double lat, double lon, float ele, const Bounds& bounds) {
    // The centre of the box becomes the world's origin, with x to the east and z to the north. One
    // cosine, taken at the centre, serves the whole box: at latitude 60 a degree of longitude
    // counts for half as many metres as one of latitude. So every way of an import must be given
    // the same bounds, or the roads will not meet.
    const double lat0 = (bounds.min.z + bounds.max.z) / 2.0, lon0 = (bounds.min.x + bounds.max.x) / 2.0;
    return {(lon - lon0) * MetersPerDegreeLat * std::cos(glm::radians(lat0)), ele, (lat - lat0) * MetersPerDegreeLat};
}

float ResolveFriction(std::string_view surface, std::string_view highwayType) {
    // The surface decides if it is known, then the highway type. "gravel" on a "primary" gives
    // 0.5, no surface on a "primary" gives 0.9, and two unknown texts give 0.7.
    return FrictionOr(kSurfaceFriction, surface, FrictionOr(kHighwayFriction, highwayType, kOtherFriction));
}

std::vector<ConvertedRoad> ConvertFromJson(std::span<const OsmRoadJson> roads, const Bounds& bounds,
                                           const std::shared_ptr<RoadProfileSO>& defaultProfile,
                                           const std::shared_ptr<TerrainProfileSO>& defaultTerrainProfile,
                                           bool autoAssignTerrainProfiles) {
    std::vector<ConvertedRoad> converted;
    float totalLength = 0;
    for (const OsmRoadJson& way : roads) {
        if (way.nodes.size() < 2) continue;
        ConvertedRoad road{.Knots = ToKnots(way, bounds),
                           .Profile = defaultProfile,
                           .TerrainProfile = defaultTerrainProfile,
                           .OsmWayId = ParseInt64(way.osm_way_id).value_or(0),
                           .HighwayType = way.highway.empty() ? "unclassified" : way.highway,
                           .Surface = way.surface};
        const float length = ChordLength(road.Knots);
        // Written as a negation so that a length that is not a number is refused too. With
        // 1,950,000 m already taken, 50,000 m remain: a way of 60,000 m is left out, yet a later
        // one of 40,000 m still fits.
        if (!(length <= std::min(kLongestWay, kLongestImport - totalLength))) {
            Log::Warning("[OSM Importer] Way {} is left out: there is too much road to build.", road.OsmWayId);
            continue;
        }
        totalLength += length;
        road.Name = NameFor(way, road.OsmWayId);
        // The tags belong to the whole way, so each span gets a copy of one segment: 5 knots give
        // 4. `SegmentFor` reads the road's surface, highway type, id and profile, which must be
        // set by now.
        road.Segments.assign(road.Knots.size() - 1, SegmentFor(way, road));
        // Uses the road's type, not the raw tag, so a way without one asks for the preset of
        // "unclassified".
        if (autoAssignTerrainProfiles) road.TerrainProfile = PresetProfileOr(road.HighwayType, defaultTerrainProfile);
        converted.push_back(std::move(road));
    }
    return converted;
}

}  // namespace gravlin::Morvenda::OSM::OsmToMorvendaConverter
