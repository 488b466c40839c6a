/*
 * Loads worlds from JSON text and checks both the scene that results and the events raised on the
 * way. Manifest wraps the records of a test in the required header, and Load writes the text to
 * disk and passes the file's name to the loader. The fixture gathers progress, errors and
 * completions, so a test can tell a refused manifest from one that was built. Accepted manifests
 * are then looked up in the scene by object name, while refused ones must give exactly one error
 * and no completion.
 */
#include "world/manifest/world_manifest_runtime_loader.h"

#include "platform/core/text.h"
#include "platform/os/paths.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "support/engine_test.h"
#include "vehicles/spawning/vehicle_spawn_point.h"
#include "world/manifest/world_manifest_loader.h"
#include "world/roads/morvenda_spline.h"
#include "world/roads/road_profile_so.h"
#include "world/terrain/terrain_profile_so.h"
#include "world/visibility/morvenda_world_chunk_manager.h"
#include "world/waypoints/waypoint_node.h"

namespace gravlin::Morvenda::WorldManifest {
namespace {

using namespace RoadBuilder;

// Two nodes 30 m apart with handles of 5 m. The refusal cases below replace parts of this text, so
// its spacing and number format must match their search strings.
constexpr char kRoad[] = R"({"id": "high_street", "nodes": [
    {"position": [0, 0, 0], "handle_in": [0, 0, -5], "handle_out": [0, 0, 5]},
    {"position": [0, 0, 30], "handle_in": [0, 0, -5], "handle_out": [0, 0, 5]}]})";

std::string Manifest(std::string_view records) {
    // Doubled braces stand for single ones in the result. The records go in as an argument, so
    // their own braces are not read as format fields, and the comma is left out when there are
    // none.
    return fmt::format(R"({{"world_id": "test", "world_name": "Test Town"{}{}}})", records.empty() ? "" : ", ",
                       records);
}

class WorldManifestTest : public EngineTest {
protected:
    void SetUp() override {
        loader.clearSceneBeforeLoad = false;
        // The default profiles are provided before a load, so that roads and terrain have
        // something to be built with.
        Resources::Provide("RoadProfiles/default", RoadProfileSO{});
        Resources::Provide("TerrainProfiles/default", TerrainProfileSO{});
        // The handlers write to members of the fixture, which are all constructed by the time
        // SetUp runs.
        loader.OnLoadProgress.Subscribe(this, [this](float done) { progress.push_back(done); });
        loader.OnLoadError.Subscribe(this, [this](const std::string& error) { errors.push_back(error); });
        loader.OnLoadComplete.Subscribe(this, [this] { ++completed; });
    }

    std::optional<WorldManifestDto> Load(const std::string& text) {
        // The same file is overwritten by each call, so a test may load several manifests in turn.
        // The loader is given the bare name and finds the file in the Resources folder.
        EXPECT_TRUE(Files::Write(Paths::Data() / "Resources" / "test_world.json", text));
        return loader.LoadManifest("test_world.json");
    }

    // Gives 0 for a scene without renderers. Each renderer must already hold a mesh, since it is
    // dereferenced unchecked.
    static size_t MostVertices() {
        size_t most = 0;
        for (const MeshRenderer* renderer : Scene::FindAll<MeshRenderer>())
            most = std::max(most, renderer->mesh->VertexCount());
        return most;
    }

    WorldManifestRuntimeLoader& loader = Scene::CreateWith<WorldManifestRuntimeLoader>("Loader");
    std::vector<float> progress;
    std::vector<std::string> errors;
    int completed = 0;
};

TEST_F(WorldManifestTest, AManifestBecomesAWorldStepByStep) {
    // This text is a format string itself, hence the doubled braces; only the first road is filled
    // in. Several records carry odd values on purpose: a surface in capitals, version 0, a
    // negative speed limit and an unknown key.
    const std::string text = Manifest(fmt::format(R"(
        "terrain": {{}},
        "roads": [{}, {{"id": "gravel", "osm_way_id": "77", "surface_type": "ASPHALT", "generation_version": 0,
                       "nodes": [{{"position": [50, 0, 0], "handle_in": [0, 0, 0], "handle_out": [0, 0, 0]}},
                                 {{"position": [80, 0, 0], "handle_in": [0, 0, 0], "handle_out": [0, 0, 0]}}]}}],
        "objects": [{{"asset_id": "a", "position": [1, 2, 3], "rotation_euler": [0, 90, 0], "scale": [1, 1, 1]}},
                    {{"asset_id": "b", "position": [0, 0, 0], "rotation_euler": [0, 0, 0], "scale": [2, 2, 2],
                      "tags": ["Cone", "Wall"]}},
                    {{"asset_id": "c", "position": [0, 0, 0], "rotation_euler": [0, 0, 0], "scale": [1, 1, 1]}}],
        "waypoints": [{{"node_id": "corner", "position": [0, 0, 30], "speed_limit_kmh": -20,
                        "node_type": "mergepoint", "unknown_key": [1, {{"deep": true}}]}}],
        "spawn_points": [{{"spawn_id": "grid_b", "position": [0, 0, 5], "rotation_euler": [0, 0, 0]}},
                         {{"spawn_id": "grid_a", "position": [0, 0, 10], "rotation_euler": [0, 0, 0]}}])",
                                                  kRoad));
    ASSERT_TRUE(Load(text));
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();

    std::vector<float> expected;
    // Nine steps, from 0.1 to 0.9, compared exactly. Adding up 0.1f instead could differ in the
    // last bit. The end is told by the completion event, not by a progress of 1.
    for (int step = 1; step < 10; ++step) expected.push_back(step / 10.0f);
    EXPECT_EQ(progress, expected);
    EXPECT_EQ(completed, 1);

    SceneObject& world = *Scene::FindNamed("World_test");
    SceneObject& street = *world.FindChild("Road_high_street");
    EXPECT_GT(street.Get<MeshRenderer>()->mesh->VertexCount(), 0u);
    EXPECT_TRUE(street.Get<MeshCollider>());
    EXPECT_TRUE(street.FindChild("TerrainRibbon_Road_high_street"));
    EXPECT_EQ(street.Get<MorvendaSpline>()->GetSegment(0)->surfaceType, OsmSurfaceType::Unknown)
        << "no map way, so no surface";
    const MorvendaRoadSegment& gravel = *world.FindChild("Road_gravel")->Get<MorvendaSpline>()->GetSegment(0);
    // This road has a map way, so its surface is read, in any case of letters.
    EXPECT_EQ(gravel.surfaceType, OsmSurfaceType::Asphalt);
    // Version 0 in the manifest is raised to 1.
    EXPECT_EQ(gravel.generationVersion, 1);

    // The first of the two tags is used. No template is provided for a, b or c in this test, yet
    // they still appear under their ids.
    EXPECT_EQ(world.FindChild("b")->Tag(), "Cone");
    EXPECT_NEAR(world.FindChild("a")->Position().y, 2, 1e-4f);
    const auto& corner = *world.FindChild("WP_corner")->Get<WaypointGraph::WaypointNode>();
    // A limit of -20 is raised to zero, and the node type given in the manifest ends as Straight.
    // The unknown key beside them does not stop the load.
    EXPECT_EQ(corner.SpeedLimitKmh(), 0);
    EXPECT_EQ(corner.NodeType(), WaypointGraph::WaypointNodeType::Straight);
    for (const char* spawn : {"grid_a", "grid_b"}) EXPECT_TRUE(world.FindChild(spawn)->Get<VehicleSpawnPoint>());
    EXPECT_TRUE(world.GetBelow<MorvendaWorldChunkManager>());
}

TEST_F(WorldManifestTest, BadManifestsAreRefusedWithTheirReason) {
    const std::string oneRoad = Manifest(fmt::format(R"("roads": [{}])", kRoad));
    // The cases go from unreadable to unreasonable. 1e999 overflows a double and fails in the
    // parser, while 3e30 parses and is refused by the range check. Nodes at -45000 and 45000 pass
    // the range check but lie 90000 m apart, over the limit of 50000. In the last case the nodes
    // stay 30 m apart and only the outgoing handles are long, so the handles count towards the
    // length too.
    const std::pair<std::string, std::string> cases[] = {
        {oneRoad.substr(0, oneRoad.size() / 2), "Failed to parse manifest JSON"},
        {Manifest(R"("roads": "many")"), "Failed to parse manifest JSON"},
        {Manifest(R"("spawn_points": [{"spawn_id": 7}])"), "Failed to parse manifest JSON"},
        {ReplaceAll(oneRoad, "[0, 0, 30]", "[0, 0, 1e999]"), "Failed to parse manifest JSON"},
        {R"({"world_id": "test"})", "Manifest validation failed"},
        {ReplaceAll(oneRoad, "[0, 0, 30]", "[0, 30]"),
         "Exception loading manifest: position of 'high_street' needs three numbers"},
        {ReplaceAll(oneRoad, "[0, 0, 30]", "[0, 0, 3e30]"),
         "Exception loading manifest: position of 'high_street' is out of range"},
        {ReplaceAll(ReplaceAll(oneRoad, "[0, 0, 30]", "[0, 0, 45000]"), "[0, 0, 0]", "[0, 0, -45000]"),
         "Exception loading manifest: road 'high_street' takes the world past 50000 m of road"},
        {ReplaceAll(oneRoad, "[0, 0, 5]", "[0, 0, 99000]"),
         "Exception loading manifest: road 'high_street' takes the world past 50000 m of road"},
    };
    for (const auto& [text, error] : cases) {
        // Cleared for each case, so that the comparison below also proves that a load reports one
        // error and no more.
        errors.clear();
        EXPECT_FALSE(Load(text));
        EXPECT_EQ(errors, std::vector<std::string>{error});
        // Frames run after each refusal, so anything put off to a later frame would exist by the
        // time the meshes are counted.
        RunFrames();
    }
    EXPECT_LT(MostVertices(), 100'000u);
    EXPECT_EQ(completed, 0);

    errors.clear();
    EXPECT_FALSE(loader.LoadManifest("absent.json"));
    EXPECT_EQ(errors, std::vector<std::string>{"Manifest file not found: absent.json"});
}

TEST_F(WorldManifestTest, RepeatedKnotsAndZeroHandlesLeaveNoBrokenVertex) {
    // Repeated positions give segments of no length, and zero handles give no tangent, so a
    // direction taken from either would be 0 / 0. The last node goes back to the start, which
    // makes the road turn round on itself.
    constexpr char kStutter[] = R"({"id": "stutter", "nodes": [
        {"position": [0, 0, 0], "handle_in": [0, 0, 0], "handle_out": [0, 0, 0]},
        {"position": [0, 0, 0], "handle_in": [0, 0, 0], "handle_out": [0, 0, 0]},
        {"position": [0, 0, 20], "handle_in": [0, 0, 0], "handle_out": [0, 0, 0]},
        {"position": [0, 0, 20], "handle_in": [0, 0, 0], "handle_out": [0, 0, 0]},
        {"position": [0, 0, 0], "handle_in": [0, 0, 0], "handle_out": [0, 0, 0]}]})";
    ASSERT_TRUE(Load(Manifest(fmt::format(R"("terrain": {{}}, "roads": [{}])", kStutter))));
    int meshes = 0;
    for (const MeshRenderer* renderer : Scene::FindAll<MeshRenderer>()) {
        ++meshes;
        const Mesh& mesh = *renderer->mesh;
        // An assertion, so the first bad vertex ends the test instead of printing thousands.
        for (size_t i = 0; i < mesh.VertexCount(); ++i)
            ASSERT_TRUE(IsFinite(mesh.positions[i]) && IsFinite(mesh.normals[i])) << renderer->Object().name;
    }
    EXPECT_EQ(meshes, 2) << "the road and its verge";
}

TEST_F(WorldManifestTest, PropsComeOnlyFromThePropFolder) {
    // Counts how often the template outside the prop folder is run. The lambda holds a reference,
    // so the counter must outlive the load.
    int secrets = 0;
    Resources::Provide("Secret", ObjectTemplate{"Secret", [&](SceneObject&) { ++secrets; }});
    Resources::Provide("Props/crate", ObjectTemplate{"crate", [](SceneObject& crate) { crate.SetTag("Crate"); }});
    // The crate has no asset reference, so its id alone leads to Props/crate. The other three try
    // to reach Secret by a listed path, by a listed path that climbs out of Props, and by the id
    // itself.
    const std::string text = Manifest(R"(
        "objects": [
            {"asset_id": "crate", "position": [0, 0, 0], "rotation_euler": [0, 0, 0], "scale": [1, 1, 1]},
            {"asset_id": "listed", "position": [0, 0, 0], "rotation_euler": [0, 0, 0], "scale": [1, 1, 1]},
            {"asset_id": "climber", "position": [0, 0, 0], "rotation_euler": [0, 0, 0], "scale": [1, 1, 1]},
            {"asset_id": "../Secret", "position": [0, 0, 0], "rotation_euler": [0, 0, 0], "scale": [1, 1, 1]}],
        "asset_references": [{"asset_id": "listed", "asset_path": "Secret"},
                             {"asset_id": "climber", "asset_path": "Props/../Secret"}])");
    ASSERT_TRUE(Load(text));
    EXPECT_EQ(secrets, 0);
    EXPECT_EQ(Scene::FindNamed("crate")->Tag(), "Crate");
    EXPECT_EQ(log.Count("lies outside Props/"), 2);
    // The three that fail still leave an object each, though the message about Props/ is logged
    // for two.
    EXPECT_EQ(log.Count("made an empty object instead"), 3);
}

}  // namespace
}  // namespace gravlin::Morvenda::WorldManifest
