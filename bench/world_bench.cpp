/*
 * Measures how the world is built from roads: the meshes of a single made-up road, and a whole
 * import from a map file to objects in the scene. The import reads a file it is given or writes a
 * generated one first, then loads, converts and instantiates it in each pass. Checking the
 * vertices and emptying the scene happen with the clock paused, so that passes start alike.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/core/json.h"
#include "platform/core/random.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "support/test_engine.h"
#include "world/osm/osm_json_loader.h"
#include "world/osm/osm_to_morvenda_converter.h"
#include "world/roads/road_mesh_builder.h"
#include "world/terrain/morvenda_terrain_generator.h"

namespace gravlin {
namespace {

using namespace Morvenda::OSM;
using namespace Morvenda::RoadBuilder;

/// The mesh and the terrain ribbon of one winding road with a knot every 10 m.
void WorldRoad(benchmark::State& state) {
    TestEngine engine;
    auto& spline = Scene::CreateWith<MorvendaSpline>("Road");
    // Knots advance 10 along z, so 100 of them reach z = 990, while x sways by up to 20 and the
    // height by up to 1.
    for (int i = 0; i < state.range(0); ++i)
        spline.AddKnot({20 * std::sin(i * 0.2f), std::sin(i * 0.1f), 10.0f * i}, false);
    // Done after the last knot, when the neighbours of every knot are known.
    spline.RecalculateAllAutoTangents();
    const RoadProfileSO road;
    const TerrainProfileSO terrain;
    for (auto _ : state) {
        // The results are otherwise unused; this keeps the compiler from dropping the work.
        benchmark::DoNotOptimize(RoadMeshBuilder::BuildRoadMesh(&spline, &road, true));
        benchmark::DoNotOptimize(MorvendaTerrainGenerator::BuildTerrainRibbonMesh(&spline, &road, &terrain, 1));
    }
}

/// Wandering ways with the blemishes of real map data: repeated nodes, closed loops and odd lane tags.
OsmRoadExport GenerateExport(int ways) {
    constexpr double kStep = 0.0003;  // degrees, about 30 m
    const char* const kLanes[] = {"", "1", "2", "2;3", "4"};
    // The fixed seed makes the same export in every run, so timings can be compared.
    Random random(1);
    OsmRoadExport map;
    for (int id = 1; id <= ways; ++id) {
        OsmRoadJson way{.osm_way_id = std::to_string(id), .highway = "residential", .lanes = random.Pick(kLanes)};
        OsmNodeJson node{.lat = -17.8 + 0.05 * random.Value(), .lon = 31 + 0.05 * random.Value(), .ele = 1480};
        float bearing = random.Range(0, 2 * kPi);
        for (int count = random.Int(2, 20); count > 0; --count) {
            // About one node in twenty goes in twice in a row, as a segment without length.
            way.nodes.insert(way.nodes.end(), random.Chance(0.05f) ? 2 : 1, node);
            bearing += random.Range(-0.4f, 0.4f);
            // Bearing 0 heads north and a quarter turn east, so the cosine moves the latitude and
            // the sine the longitude.
            node.lat += kStep * std::cos(bearing);
            node.lon += kStep * std::sin(bearing);
        }
        // Repeating the first node at the end closes the way into a loop.
        if (random.Chance(0.05f)) way.nodes.push_back(way.nodes.front());
        map.roads.push_back(std::move(way));
    }
    return map;
}

Bounds BoxAround(const OsmRoadExport& map) {
    Bounds box;
    for (const OsmRoadJson& way : map.roads)
        for (const OsmNodeJson& node : way.nodes) box.Include(Vec3(node.lon, 0, node.lat));
    return box;
}

int CountBadVertices() {
    int bad = 0;
    for (const MeshRenderer* renderer : Scene::FindAll<MeshRenderer>()) {
        const Mesh& mesh = *renderer->mesh;
        // A vertex counts once however many of its values are bad. Normals and texture coordinates
        // are read by the index of the position, so a mesh needs all three for every vertex.
        for (size_t i = 0; i < mesh.VertexCount(); ++i)
            bad += !IsFinite(mesh.positions[i]) || !IsFinite(mesh.normals[i]) || !IsFinite(Vec3{mesh.uvs[i], 0});
    }
    return bad;
}

/// Loads, converts and instantiates the export that GRAVLIN_BENCH_ROADS names, or a generated one.
void WorldImport(benchmark::State& state) {
    TestEngine engine;
    const char* given = std::getenv("GRAVLIN_BENCH_ROADS");
    const std::filesystem::path file = given ? given : engine.sandbox.Folder() / "roads.json";
    // A file that was given is left untouched; only the generated one is written, once, before the
    // timed passes.
    if (!given && !Files::Write(file, ToJson(GenerateExport(1000))))
        return state.SkipWithError("no export was written");
    const auto profile = std::make_shared<RoadProfileSO>();

    for (auto _ : state) {
        const Result<OsmRoadExport> map = OsmJsonLoader::Load(file);
        if (!map) return state.SkipWithError(map.Error().c_str());
        const auto roads =
            OsmToMorvendaConverter::ConvertFromJson(map->roads, BoxAround(*map), profile, nullptr, false);
        for (const ConvertedRoad& road : roads) road.Instantiate(road.Name);

        state.PauseTiming();
        // Assigned afresh in each pass, so the report shows the last one.
        state.counters = {{"roads", roads.size()}, {"bad_vertices", CountBadVertices()}};
        // The old roads go and a frame runs before the clock resumes, so the next pass neither
        // pays for the clearing nor builds among them.
        for (SceneObject* root : Scene::Roots()) root->Destroy();
        engine.RunFrames();
        state.ResumeTiming();
    }
}

BENCHMARK(WorldRoad)->Name("World/Road")->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(WorldImport)->Name("World/Import")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gravlin
