/*
 * Follows map data from a JSON file through filtering and conversion to road meshes. LoadText
 * sends text through a real file, so reading errors and parsing errors arrive by the same Result.
 * BuildAndCountBadVertices takes ways already in memory, converts them, places them in the scene
 * with a verge and inspects the vertices. In the boxes used throughout, x is longitude and z is
 * latitude.
 */
#include "world/osm/osm_json_loader.h"

#include "platform/core/json.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "support/engine_test.h"
#include "world/osm/osm_to_morvenda_converter.h"
#include "world/roads/road_data.h"
#include "world/roads/road_profile_so.h"
#include "world/terrain/morvenda_terrain_generator.h"
#include "world/terrain/terrain_profile_so.h"

namespace gravlin::Morvenda::OSM {
namespace {

using RoadBuilder::RoadProfileSO;

class MapImportTest : public EngineTest {
protected:
    Result<OsmRoadExport> LoadText(const std::string& text) {
        const auto file = sandbox.Folder() / "roads.json";
        EXPECT_TRUE(Files::Write(file, text));
        return OsmJsonLoader::Load(file);
    }

    /// Converts and builds every way with a verge beside it, and counts the vertices of all the meshes that are not
    /// made of finite numbers.
    int BuildAndCountBadVertices(const std::vector<OsmRoadJson>& ways, const Bounds& box) {
        const RoadBuilder::TerrainProfileSO verge;
        for (const ConvertedRoad& road :
             OsmToMorvendaConverter::ConvertFromJson(ways, box, std::make_shared<RoadProfileSO>(), nullptr, false)) {
            // Instantiating puts the road into the scene, where the search for renderers below
            // finds it; the verge is built from the road data on that object.
            const auto& data = *road.Instantiate(road.Name).GetBelow<RoadBuilder::RoadData>();
            RoadBuilder::MorvendaTerrainGenerator::AddTerrainRibbon(data, verge, 1);
        }
        int bad = 0;
        for (const MeshRenderer* renderer : Scene::FindAll<MeshRenderer>()) {
            const Mesh& mesh = *renderer->mesh;
            // A mesh without vertices would pass the check for finite numbers unnoticed.
            EXPECT_GT(mesh.VertexCount(), 0u);
            // The three tests are joined into one truth value, so a vertex adds at most 1 however
            // many of its parts are bad.
            for (size_t i = 0; i < mesh.VertexCount(); ++i)
                bad += !IsFinite(mesh.positions[i]) || !IsFinite(mesh.normals[i]) || !IsFinite(Vec3(mesh.uvs[i], 0));
        }
        return bad;
    }
};

TEST_F(MapImportTest, ADamagedExportFailsWithAReason) {
    // The last three are well-formed JSON. 1e999 overflows a double, a latitude of -917.8 is
    // beyond 90 degrees, and 3e38 still fits a float but is refused as a height.
    const std::pair<const char*, const char*> cases[] = {
        {"truncated", R"({"roads": [{"osm_way_id": "1", "nodes": [{"lat": -17.8, )"},
        {"roads not a list", R"({"roads": {"osm_way_id": "1"}})"},
        {"a latitude in words", R"({"roads": [{"nodes": [{"lat": "south", "lon": 31}]}]})"},
        {"an infinite longitude", R"({"roads": [{"nodes": [{"lat": -17.8, "lon": 1e999}]}]})"},
        {"a point off the Earth", R"({"roads": [{"nodes": [{"lat": -917.8, "lon": 31}]}]})"},
        {"a height beyond the sky", R"({"roads": [{"nodes": [{"lat": -17.8, "lon": 31, "ele": 3e38}]}]})"},
    };
    for (const auto& [name, text] : cases) {
        const Result<OsmRoadExport> map = LoadText(text);
        EXPECT_FALSE(map) << name;
        // The check above does not stop the test, and a map that loaded has no error to read.
        if (!map) {
            EXPECT_FALSE(map.Error().empty()) << name;
        }
    }
    const Result<OsmRoadExport> missing = OsmJsonLoader::Load(sandbox.Folder() / "nowhere.json");
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.Error().starts_with("OSM JSON file not found: ")) << missing.Error();
}

TEST_F(MapImportTest, TheBlemishesOfRealMapDataLeaveNoBrokenVertex) {
    // Steps of 0.0003 degrees are a little over 30 m here, first south and then east, so a way
    // through all three turns a right angle.
    const OsmNodeJson a{.lat = -17.8, .lon = 31}, b{.lat = -17.8003, .lon = 31}, c{.lat = -17.8003, .lon = 31.0003};
    // In turn: a list where one lane count belongs, repeated nodes, a ring that closes on itself,
    // two ways without any length, a negative width and an enormous one.
    const std::vector<OsmRoadJson> ways = {
        {.osm_way_id = "1", .lanes = "2;3", .nodes = {a, b, c}},
        {.osm_way_id = "2", .lanes = "3", .nodes = {a, a, b, b, b, c}},
        {.osm_way_id = "3", .nodes = {a, b, c, a}},
        {.osm_way_id = "4", .nodes = {a, a}},
        {.osm_way_id = "5", .nodes = {a, a, a, a}},
        {.osm_way_id = "6", .width = "-3", .nodes = {a, b}},
        {.osm_way_id = "7", .width = "1e9", .nodes = {b, c}},
    };
    Bounds box;
    for (const OsmNodeJson& node : {a, b, c}) box.Include({node.lon, 0, node.lat});
    EXPECT_EQ(BuildAndCountBadVertices(ways, box), 0);
    // Each built road brings two renderers, so eight means at least four roads. The two ways of no
    // length may be left out without failing this.
    EXPECT_GE(Scene::FindAll<MeshRenderer>().size(), 8u) << "roads and their verges";
}

TEST_F(MapImportTest, AWayTooLongToBuildIsLeftOut) {
    const std::vector<OsmRoadJson> ways = {
        {.osm_way_id = "1", .nodes = {{.lat = 0, .lon = -170}, {.lat = 0, .lon = 170}}},
        {.osm_way_id = "2", .nodes = {{.lat = 0, .lon = 0}, {.lat = 0, .lon = 0.0005}}},
    };
    const Bounds box = Bounds::Around({}, Vec3{1});
    const auto roads =
        OsmToMorvendaConverter::ConvertFromJson(ways, box, std::make_shared<RoadProfileSO>(), nullptr, false);
    ASSERT_EQ(roads.size(), 1u);
    EXPECT_EQ(roads.front().OsmWayId, 2);
    EXPECT_TRUE(log.Has("Way 1 is left out"));
}

TEST_F(MapImportTest, WaysAreNamedByReferenceThenNameThenId) {
    const OsmNodeJson a{.lat = 0, .lon = 0}, b{.lat = 0.0003, .lon = 0};
    const std::vector<OsmRoadJson> ways = {
        {.osm_way_id = "123", .name = "Main Street", .ref_field = "A1", .nodes = {a, b}},
        {.osm_way_id = "124", .name = "Main Street", .nodes = {a, b}},
        {.osm_way_id = "5", .nodes = {a, b}},
        {.osm_way_id = "five", .nodes = {a, b}},
    };
    std::vector<std::string> names;
    for (const ConvertedRoad& road : OsmToMorvendaConverter::ConvertFromJson(
             ways, Bounds::Around({}, Vec3{0.01f}), std::make_shared<RoadProfileSO>(), nullptr, false))
        names.push_back(road.Name);
    // A reference is joined to the id, a name stands alone, and a way with neither gets OSM_ and
    // its id. An id that is not a number counts as 0.
    EXPECT_EQ(names, (std::vector<std::string>{"A1_123", "Main Street", "OSM_5", "OSM_0"}));
}

TEST_F(MapImportTest, TheBoxKeepsWaysWithANodeInsideAndTheFilterAnyOfTheirNames) {
    const OsmNodeJson inside{.lat = 0.001, .lon = 0.002}, edge{.lat = 0.25, .lon = -0.25}, outside{.lat = 1, .lon = 0};
    const OsmRoadExport roads{.roads = {
                                  {.osm_way_id = "1", .highway = "residential", .nodes = {outside, inside}},
                                  {.osm_way_id = "2", .name = "Samora Machel", .nodes = {edge, outside}},
                                  {.osm_way_id = "3", .ref_field = "RES9", .nodes = {outside, outside}},
                                  {.osm_way_id = "4", .highway = "residential", .nodes = {inside}},
                                  {.osm_way_id = "5", .highway = "primary", .ref_field = "A5", .nodes = {inside, edge}},
                              }};
    // x is longitude and z latitude; the box's own edges count as inside.
    const Bounds box = Bounds::Around({}, Vec3{0.5f});
    const auto ids = [](const std::vector<OsmRoadJson>& ways) {
        std::vector<std::string> kept;
        for (const OsmRoadJson& way : ways) kept.push_back(way.osm_way_id);
        return kept;
    };
    // One node in the box is enough for a way that also runs outside. Way 4 lies inside but has a
    // single node, which makes no road; way 3 has no node in the box.
    EXPECT_EQ(ids(OsmJsonLoader::FilterByBounds(roads, box)), (std::vector<std::string>{"1", "2", "5"}));
    // The text may match any part of the road class, name or reference, whatever the case. RES
    // also fits ways 3 and 4, but the box and the node count have already ruled them out.
    EXPECT_EQ(ids(OsmJsonLoader::FilterByBoundsAndName(roads, box, "RES")), (std::vector<std::string>{"1"}));
    EXPECT_EQ(ids(OsmJsonLoader::FilterByBoundsAndName(roads, box, "machel")), (std::vector<std::string>{"2"}));
    EXPECT_EQ(ids(OsmJsonLoader::FilterByBoundsAndName(roads, box, "a5")), (std::vector<std::string>{"5"}));
    EXPECT_EQ(ids(OsmJsonLoader::FilterByBoundsAndName(roads, box, "")).size(), 3u);

    // The second footprint has a corner outside the box and is still kept, while the first lies
    // wholly inside and is dropped.
    const OsmBuildingExport buildings{.buildings = {{.nodes = {inside, edge}}, {.nodes = {inside, edge, outside}}}};
    EXPECT_EQ(BuildingJsonLoader::FilterByBounds(buildings, box).size(), 1u) << "a footprint needs three corners";
}

}  // namespace
}  // namespace gravlin::Morvenda::OSM
