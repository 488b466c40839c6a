/*
 * Turns the loaded manifest and the map export into the plan's junctions and streets, then builds
 * what joins them. Junctions come first, because each road finds its ends by the nearest one;
 * SurveyStreet then adds a street and its road together, so that one index serves both lists. Pads
 * wait until every road is in, since their shape and their splines depend on the full list of
 * streets. The ribbons are blended into the ground last.
 */
#include "content/town/town_parts.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/os/paths.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "world/intersections/morvenda_road_intersection.h"
#include "world/osm/osm_json_loader.h"
#include "world/osm/osm_to_morvenda_converter.h"
#include "world/roads/spline_ruler.h"
#include "world/surfaces.h"
#include "world/terrain/morvenda_terrain_generator.h"
#include "world/waypoints/waypoint_graph.h"

namespace gravlin::town {
namespace {

using Morvenda::WaypointGraph::WaypointGraph;
using Morvenda::WaypointGraph::WaypointNode;
using Morvenda::WorldManifest::WorldManifestDto;

constexpr float kJunctionRadius = 15;   // m
constexpr float kCornerRadius = 9.5f;   // m from the centre to the tarmac's edge between two streets
constexpr float kSurveyStep = 3;        // m
constexpr float kCountryVergeStep = 5;  // m

/// The manifest's waypoints are the town's junctions; their connections become the waypoint graph.
void SurveyJunctions(Town& town, const WorldManifestDto& manifest) {
    auto& graph = town.world.AddChild("WaypointGraph").Add<WaypointGraph>();
    // Looks among the world's objects and not in the graph, so a connection may name a waypoint
    // that the loop has yet to register.
    const auto nodeNamed = [&](const std::string& id) {
        const SceneObject* object = town.world.FindChild("WP_" + id);
        return object ? object->Get<WaypointNode>() : nullptr;
    };
    for (const auto& waypoint : manifest.waypoints) {
        WaypointNode* node = nodeNamed(waypoint.node_id);
        graph.RegisterNode(node);
        for (const std::string& next : waypoint.connections) node->AddConnection(nodeNamed(next));
        const bool isJunction = node->NodeType() == Morvenda::WaypointGraph::WaypointNodeType::Intersection;
        // A radius of 0 marks a plain end of the road: LayStreets builds no pad there, and edge
        // markings run right up to it.
        town.plan.junctions.push_back({waypoint.node_id, node->Object().Position(), isJunction ? kJunctionRadius : 0});
    }
}

// There is no limit on the distance, and of equally near junctions the first wins. The list must
// not be empty, or the index would point past its end.
int NearestJunction(const StreetPlan& plan, Vec3 point) {
    const auto distance = [&](const Junction& junction) { return Distance(junction.position, point); };
    return static_cast<int>(std::ranges::min_element(plan.junctions, {}, distance) - plan.junctions.begin());
}

void SurveyStreet(Town& town, Road road, std::string id, float speedLimitKmh) {
    const roads::MorvendaSpline& spline = *road.data.Spline();
    // A road that is left out here enters neither list, which keeps streets and roads in step.
    if (!road.data.BakedRenderer() || town.plan.junctions.empty()) return;
    // The width is measured once, halfway along the spline, and stands for the whole street.
    Street street{.id = std::move(id),
                  .width = 2 * spline.EvaluateHalfWidth(0.5f, road.data.Profile()),
                  .speedLimitKmh = speedLimitKmh,
                  .length = spline.Length()};
    // Equal steps of a spline's parameter are not equal distances. The ruler converts metres to
    // the parameter, which gives the even spacing that Street::At counts on.
    const roads::SplineRuler ruler(spline);
    const int steps = roads::StepsAlong(street.length, kSurveyStep, 1);
    // Both ends are included, so 30 steps give 31 points.
    for (int i = 0; i <= steps; ++i)
        street.centreLine.push_back(spline.EvaluatePosition(ruler.ParameterAt(street.length * i / steps)));
    street.from = NearestJunction(town.plan, street.centreLine.front());
    street.to = NearestJunction(town.plan, street.centreLine.back());
    // Must run before the street is added, while the list's size is still the index that the
    // street will get.
    for (const int end : {street.from, street.to}) town.plan.junctions[end].streets.push_back(town.plan.streets.size());
    town.plan.streets.push_back(std::move(street));
    town.roads.push_back(std::move(road));
}

void SurveyManifestRoads(Town& town, const WorldManifestDto& manifest) {
    const auto verge = Resources::Load<roads::TerrainProfileSO>("TerrainProfiles/default");
    for (const auto& record : manifest.roads) {
        // The loader must have made an object for each record by now. The ribbon, in contrast, may
        // be absent, and LayStreets then passes over it.
        SceneObject& object = *town.world.FindChild("Road_" + record.id);
        SurveyStreet(town, {*object.Get<roads::RoadData>(), verge, object.FindChild("TerrainRibbon_" + object.name)},
                     record.id, record.speed_limit_kmh);
    }
}

/// The country road runs between grassy banks, which stop short of the junctions at its ends.
void ImportMapRoads(Town& town) {
    using namespace Morvenda::OSM;
    const auto map = OsmJsonLoader::Load(Paths::Assets() / "town" / "roads.json");
    // Without the map the town still gets the manifest's roads.
    if (!map) return Log::Error("[Town] roads.json: {}", map.Error());
    const auto profile = Resources::Load<roads::RoadProfileSO>("RoadProfiles/country_road");
    const auto ways = OsmJsonLoader::FilterByBounds(*map, kMapBox);
    for (const ConvertedRoad& converted :
         OsmToMorvendaConverter::ConvertFromJson(ways, kMapBox, profile, nullptr, true)) {
        SceneObject& root = converted.Instantiate(converted.Name);
        root.SetParent(&town.world);
        Road road{*root.GetBelow<roads::RoadData>(), converted.TerrainProfile};
        // The gaps must be on the spline before the ribbon is built from it.
        road.data.Spline()->AutoDetectIntersectionTerrainGaps(kJunctionRadius);
        if (road.terrain)
            road.ribbon =
                roads::MorvendaTerrainGenerator::AddTerrainRibbon(road.data, *road.terrain, kCountryVergeStep);
        // Puts the banks at -0.03 m, halfway between the tarmac at 0 and the open ground at -0.06
        // m, so that no two layers share a height.
        if (road.ribbon) road.ribbon->SetLocalPosition(kUp * (kGroundLevel / 2));
        // The name becomes an id in the plan's style: "Hill Road" turns into "hill_road". Without
        // a profile the speed limit is 0.
        SurveyStreet(town, road, ReplaceAll(ToLower(converted.Name), " ", "_"), profile ? profile->topSpeed : 0);
    }
}

/// Draws the pad's wide skirt in to a dusty fringe like the verges', so that the tarmac crumbles away all round.
void FrayPadEdge(SceneObject& pad) {
    constexpr float kFringe = 2.2f;  // m
    constexpr Color kAllRoad{1, 0, 0, 0}, kAllDirt{0, 0, 1, 0};
    Mesh& mesh = *pad.Get<MeshRenderer>()->mesh;
    // The pad's vertices are its centre, then the rim, then the skirt in the same order. With 49
    // vertices, 49 / 2 gives 24 rim points: 1 to 24 are the rim, and each one's partner in the
    // skirt is 24 further on.
    const size_t rimPoints = mesh.VertexCount() / 2;
    mesh.colors.assign(mesh.VertexCount(), kAllRoad);
    for (size_t rim = 1; rim <= rimPoints; ++rim) {
        // Positions are relative to the pad's centre, so the normalized one points outwards. A rim
        // point at x = 15 sends its partner to x = 17.2, 0.03 m lower. With road weight at the rim
        // and dirt at the skirt, the surface fades from one to the other in between.
        mesh.positions[rim + rimPoints] =
            mesh.positions[rim] + Normalized(mesh.positions[rim]) * kFringe + kUp * (kGroundLevel / 2);
        mesh.colors[rim + rimPoints] = kAllDirt;
    }
    mesh.Changed();
    // Comes after the points have moved, so that the collision shape has the narrow fringe and not
    // the wide skirt.
    Morvenda::CollideWithMesh(pad, mesh);
}

void BuildJunction(const Town& town, int index) {
    const Junction& junction = town.plan.junctions[index];
    auto& hub =
        town.world.AddChild("Junction_" + junction.id, junction.position).Add<roads::MorvendaRoadIntersection>();
    hub.SetIntersectionId(junction.id);
    for (const int street : junction.streets) {
        roads::MorvendaSpline* spline = town.roads[street].data.Spline();
        // Tells the hub which end of the spline meets it: 0 for the start, the segment count for
        // the far end.
        hub.RegisterSpline(spline, town.plan.streets[street].from == index ? 0 : spline->SegmentCount());
    }
    using enum roads::IntersectionLayoutType;
    // The roundabout is known by its id alone, and whatever has neither that id nor four streets
    // becomes a T.
    hub.SetProfile(std::make_shared<roads::IntersectionProfileSO>(
        roads::IntersectionProfileSO{.layoutType = junction.id == "roundabout" ? Roundabout
                                                   : junction.IsCrossroads()   ? Cross
                                                                               : T_Junction,
                                     .defaultLanesPerLeg = 4,
                                     .padRadius = junction.radius,
                                     .filletRadius = kCornerRadius,
                                     .padMaterial = PadMaterial()}));
    hub.GenerateIntersectionGeometry();
    FrayPadEdge(*hub.PadMeshRoot());
}

}  // namespace

void LayStreets(Town& town, const WorldManifestDto& manifest) {
    SurveyJunctions(town, manifest);
    SurveyManifestRoads(town, manifest);
    ImportMapRoads(town);
    // Junctions of radius 0 stay without a pad.
    for (int i = 0; i < std::ssize(town.plan.junctions); ++i)
        if (town.plan.junctions[i].radius > 0) BuildJunction(town, i);
    for (const Road& road : town.roads)
        if (road.ribbon) BlendIntoGround(*road.ribbon);
}

}  // namespace gravlin::town
