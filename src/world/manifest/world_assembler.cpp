/*
 * Turns the records of a world manifest into objects below one world object. Vectors are checked
 * as they are converted, and a bad one throws; an asset or profile that cannot be found gets a
 * fallback instead. Terrain is laid along roads that already exist, so it has to follow them. The
 * length of road adds up from call to call against a fixed limit.
 */
#include "world/manifest/world_assembler.h"

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "vehicles/spawning/vehicle_spawn_point.h"
#include "world/roads/road_data.h"
#include "world/surfaces.h"
#include "world/terrain/morvenda_terrain_generator.h"
#include "world/waypoints/waypoint_node.h"

namespace gravlin::Morvenda::WorldManifest {
namespace {

using namespace RoadBuilder;

constexpr float kTerrainResolution = 1;  // m, for a road without a profile

// Also used for angles, handles and scales, so the same limit applies to them. The field and owner
// serve only to name the culprit in the error.
Vec3 ToVector(const Triple& numbers, std::string_view field, std::string_view owner) {
    if (numbers.size() < 3) throw std::runtime_error(fmt::format("{} of '{}' needs three numbers", field, owner));
    // Written as a negated "<=" because a NaN fails every comparison: it is rejected here, whereas
    // a plain ">" would let it through.
    for (const float number : numbers)
        if (!(std::abs(number) <= WorldAssembler::kFarthestCoordinate))
            throw std::runtime_error(fmt::format("{} of '{}' is out of range", field, owner));
    return {numbers[0], numbers[1], numbers[2]};
}

Pose ToPose(const auto& record, std::string_view owner) {
    return {ToVector(record.position, "position", owner),
            FromEuler(ToVector(record.rotation_euler, "rotation_euler", owner))};
}

std::vector<MorvendaSplineKnot> ToKnots(const RoadManifestDto& road) {
    std::vector<MorvendaSplineKnot> knots;
    for (const NodeManifestDto& node : road.nodes) {
        knots.push_back({.position = ToVector(node.position, "position", road.id),
                         .tangentIn = ToVector(node.handle_in, "handle_in", road.id),
                         .tangentOut = ToVector(node.handle_out, "handle_out", road.id),
                         .osmNodeId = node.osm_node_id});
    }
    return knots;
}

/// The way through every handle, which no curve between the knots exceeds.
float LongestPossible(std::span<const MorvendaSplineKnot> knots) {
    float length = 0;
    for (size_t i = 1; i < knots.size(); ++i) {
        const MorvendaSplineKnot &from = knots[i - 1], &to = knots[i];
        // Two knots 100 m apart with 30 m handles pointing at each other give 30 + 40 + 30 = 100
        // m. Handles that point elsewhere make the sum larger than the gap.
        length += Length(from.tangentOut) + Distance(from.position + from.tangentOut, to.position + to.tangentIn) +
                  Length(to.tangentIn);
    }
    return length;
}

// Fills in the one segment it is given. Without a way id that parses as an integer nothing is
// written, neither surface nor friction nor camber.
void ApplySurface(const RoadManifestDto& road, MorvendaRoadSegment* segment) {
    const std::optional<int64_t> wayId = ParseInt64(road.osm_way_id);
    if (!segment || !wayId) return;
    segment->osmWayId = *wayId;
    // Versions below 1 are stored as 1.
    segment->generationVersion = std::max(road.generation_version, 1);
    segment->surfaceType = ParseSurfaceType(road.surface_type);
    segment->frictionCoefficient = road.friction_coefficient;
    segment->driftGripOverride = road.drift_grip_override;
    segment->camberAngle = road.camber_angle;
}

// The closing slash matters to the prefix test: without it a sibling folder such as "PropsOld"
// would match too.
constexpr std::string_view kPropFolder = "Props/";

/// A name within one folder: no separators, and no way up or out of it.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

/// A manifest places props, and nothing else that the game keeps as a template.
bool IsPropPath(std::string_view path) {
    if (!path.starts_with(kPropFolder)) return false;
    path.remove_prefix(kPropFolder.size());
    // Each step of the path is tested by itself, so "Props/trees/oak" passes while "Props/../oak"
    // fails on its "..".
    return std::ranges::all_of(Split(path, '/'), IsPlainName);
}

// Looks the id up in the manifest's table first, where the first of several equal ids counts, and
// then tries it as a template name directly in the prop folder. Null when neither yields one.
std::shared_ptr<ObjectTemplate> FindTemplate(const std::string& assetId, std::span<const AssetReferenceDto> table) {
    if (assetId.empty()) return nullptr;
    const auto entry = std::ranges::find(table, assetId, &AssetReferenceDto::asset_id);
    std::shared_ptr<ObjectTemplate> listed;
    if (entry != table.end() && IsPropPath(entry->asset_path))
        listed = Resources::Load<ObjectTemplate>(entry->asset_path);
    else if (entry != table.end())
        Log::Warning("[WorldManifest] Asset path '{}' of '{}' lies outside {}: ignored", entry->asset_path, assetId,
                     kPropFolder);
    // Also reached when the table's path was refused or did not load. An id with a separator in it
    // has no such second chance.
    if (listed || !IsPlainName(assetId)) return listed;
    return Resources::Load<ObjectTemplate>(std::string(kPropFolder) + assetId);
}

// An empty name, a refused one and one that does not load all end at "default"; only the refused
// one is logged. The result is null if the default does not load either.
std::shared_ptr<RoadProfileSO> FindRoadProfile(const RoadManifestDto& road) {
    constexpr std::string_view kFolder = "RoadProfiles/";
    std::shared_ptr<RoadProfileSO> profile;
    if (IsPlainName(road.profile_id))
        profile = Resources::Load<RoadProfileSO>(std::string(kFolder) + road.profile_id);
    else if (!road.profile_id.empty())
        Log::Warning("[WorldManifest] Road '{}' names the profile '{}', which is no name in {}: using the default",
                     road.id, road.profile_id, kFolder);
    return profile ? profile : Resources::Load<RoadProfileSO>(std::string(kFolder) + "default");
}

}  // namespace

// Knots are converted and the length is checked before the first object is made, so a road that
// throws leaves nothing in the scene.
void WorldAssembler::BuildRoad(const RoadManifestDto& road) {
    std::vector<MorvendaSplineKnot> knots = ToKnots(road);
    // An upper bound and not the true length, so winding handles can use up the limit sooner than
    // the finished road would.
    roadLength += LongestPossible(knots);
    if (roadLength > kMostRoadLength)
        throw std::runtime_error(fmt::format("road '{}' takes the world past {} m of road", road.id, kMostRoadLength));

    SceneObject& object = world.AddChild("Road_" + road.id);
    auto& spline = object.Add<MorvendaSpline>();
    spline.SetKnots(std::move(knots));
    // The segment can be fetched only after SetKnots, as segments lie between knots.
    ApplySurface(road, spline.GetSegment(0));

    auto& data = object.Add<RoadData>();
    data.SetProfile(FindRoadProfile(road));
    // Baking comes last, once the knots, surface and profile are in place.
    data.Bake();
    Log::Info("[WorldManifest] Built road: {} with {} nodes", road.id, road.nodes.size());
}

// Walks the roads found below the world at this moment; a road built later gets no ribbon from
// this call. Without the default terrain profile the roads simply stay bare.
void WorldAssembler::BuildTerrain() {
    const auto terrain = Resources::Load<TerrainProfileSO>("TerrainProfiles/default");
    if (!terrain) {
        Log::Warning(
            "[WorldManifest] No terrain profile found at Resources/TerrainProfiles/default. Skipping terrain "
            "generation.");
        return;
    }
    // A verge is as fine as its road: finer cross-sections would only add small triangles, which cost more to draw
    // than their pixels.
    for (const RoadData* road : world.GetAllBelow<RoadData>()) {
        const float step = road->Profile() ? road->Profile()->segmentLength : kTerrainResolution;
        MorvendaTerrainGenerator::AddTerrainRibbon(*road, *terrain, step);
    }
    Log::Info("[WorldManifest] Built terrain ribbons for {} roads", world.Children().size());
}

// Pose and scale are read before anything is created, so a bad number throws without leaving a
// half-placed object behind.
void WorldAssembler::BuildObject(const ObjectManifestDto& object, std::span<const AssetReferenceDto> assetReferences) {
    const Pose pose = ToPose(object, object.asset_id);
    const Vec3 scale = ToVector(object.scale, "scale", object.asset_id);
    const auto prop = FindTemplate(object.asset_id, assetReferences);
    if (!prop)
        Log::Warning("[WorldManifest] No template for asset '{}': made an empty object instead", object.asset_id);

    SceneObject& placed =
        prop ? Scene::Instantiate(*prop, pose, &world) : world.AddChild({}, pose.position, pose.rotation);
    // Set here for both cases, as the empty object is made without a name and a template would
    // bring its own.
    placed.name = object.asset_id;
    placed.SetLocalScale(scale);
    // Only the first tag is used; the others are dropped.
    if (!object.tags.empty()) placed.SetTag(object.tags.front());
}

// The position is converted first, so a bad one throws before the node exists.
void WorldAssembler::BuildWaypoint(const WaypointManifestDto& waypoint) {
    const Vec3 position = ToVector(waypoint.position, "position", waypoint.node_id);
    auto& node = world.AddChild("WP_" + waypoint.node_id, position).Add<WaypointGraph::WaypointNode>();
    node.SetNodeId(waypoint.node_id);
    node.SetLaneIndex(waypoint.lane_index);
    node.SetSpeedLimitKmh(waypoint.speed_limit_kmh);
    // A type that does not parse leaves the node with the type it was created with.
    if (const auto type = WaypointGraph::ParseWaypointNodeType(waypoint.node_type)) node.SetNodeType(*type);
    Log::Info("[WorldManifest] Built waypoint: {}", waypoint.node_id);
}

// The object carries the spawn id as its whole name, without a prefix like those of roads and
// waypoints.
void WorldAssembler::BuildSpawnPoint(const SpawnPointManifestDto& spawn) {
    const Pose pose = ToPose(spawn, spawn.spawn_id);
    world.AddChild(spawn.spawn_id, pose.position, pose.rotation).Add<VehicleSpawnPoint>();
    Log::Info("[WorldManifest] Built spawn point: {}", spawn.spawn_id);
}

void WorldAssembler::ApplyLighting(const LightingManifestDto& lighting) {
    Log::Info("[WorldManifest] Applying lighting: sun intensity={}, fog={}", lighting.sun_intensity,
              lighting.fog_enabled ? "True" : "False");
}

}  // namespace gravlin::Morvenda::WorldManifest
