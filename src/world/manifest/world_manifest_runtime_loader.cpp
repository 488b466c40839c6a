/*
 * Finds a manifest file, reads and validates it, and builds its world in the scene. `LoadManifest`
 * is the guarded way in: it turns exceptions into an `OnLoadError` event and an empty result.
 * `BuildWorld` may also be called directly, and then its exceptions reach the caller. It clears
 * the scene if asked, replaces the root of the same name, and feeds the records to a
 * `WorldAssembler` in a fixed order, raising progress after each step.
 */
#include "world/manifest/world_manifest_runtime_loader.h"

#include "platform/audio/audio_listener.h"
#include "platform/core/log.h"
#include "platform/os/paths.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "world/manifest/world_assembler.h"
#include "world/manifest/world_manifest_loader.h"
#include "world/visibility/morvenda_world_chunk_manager.h"

namespace gravlin::Morvenda::WorldManifest {
namespace {

constexpr char kWorldPrefix[] = "World_";

// The first folder that has the file wins, so a copy in the assets hides one of the same name in
// either "Resources" folder.
std::optional<std::filesystem::path> FindManifest(const std::string& fileName) {
    for (const auto& folder : {Paths::Assets(), Paths::Data().parent_path() / "Resources", Paths::Data() / "Resources"})
        if (Files::Exists(folder / fileName)) return folder / fileName;
    return std::nullopt;
}

// Roots of other worlds are spared by their prefix. The one about to be rebuilt is spared here
// too, and is left to `ReplaceRoot`.
void ClearScene() {
    for (SceneObject* root : Scene::Roots()) {
        const bool spared = root->name.starts_with(kWorldPrefix) || root->name == "DontDestroyOnLoad" ||
                            root->Get<Light>() || root->Get<Camera>() || root->Get<AudioListener>();
        if (!spared) root->Destroy();
    }
}

SceneObject& ReplaceRoot(const std::string& name) {
    // The loop does not stop at the first match, so several roots of that name would all go.
    for (SceneObject* root : Scene::Roots()) {
        if (root->name != name) continue;
        // Switched off at once, so that its grid gives up its role to the new one.
        root->SetActive(false);
        root->Destroy();
    }
    return Scene::Create(name);
}

}  // namespace

SceneObject* WorldManifestRuntimeLoader::World() const {
    return world;
}

void WorldManifestRuntimeLoader::OnStart() {
    if (loadOnStart) LoadManifest(manifestFileName);
}

std::optional<WorldManifestDto> WorldManifestRuntimeLoader::LoadManifest(const std::string& fileName) {
    const auto path = FindManifest(fileName);
    if (!path) {
        OnLoadError.Raise("Manifest file not found: " + fileName);
        Log::Error("[WorldManifest] Manifest file not found: {}", fileName);
        return std::nullopt;
    }
    // The guard spans the build as well as the read, so a record refused by the assembler ends up
    // as an error event too.
    try {
        const Result<std::string> text = Files::Read(*path);
        if (!text) throw std::runtime_error(text.Error());
        std::optional<WorldManifestDto> manifest = WorldManifestLoader::LoadFromJson(*text);
        if (manifest && WorldManifestLoader::Validate(&*manifest)) {
            BuildWorld(&*manifest);
            return manifest;
        }
        // Only the event is raised here, because the parser or `Validate` has already logged the
        // cause.
        OnLoadError.Raise(manifest ? "Manifest validation failed" : "Failed to parse manifest JSON");
    } catch (const std::exception& error) {
        OnLoadError.Raise(fmt::format("Exception loading manifest: {}", error.what()));
        Log::Error("[WorldManifest] Exception: {}", error.what());
    }
    return std::nullopt;
}

void WorldManifestRuntimeLoader::BuildWorld(const WorldManifestDto* manifest, bool clearScene) {
    if (!manifest) return OnLoadError.Raise("Manifest is null");
    Log::Info("[WorldManifest] Building world: {} ({})", manifest->world_name, manifest->world_id);
    const size_t records =
        manifest->roads.size() + manifest->objects.size() + manifest->waypoints.size() + manifest->spawn_points.size();
    // Counted before anything is cleared or replaced, so an oversized manifest leaves the present
    // scene as it was.
    if (records > WorldAssembler::kMostRecords) throw std::runtime_error("the world has too many records");

    if (clearScene) ClearScene();
    // Set before the records are built, so after a failure `World()` gives the partly built root.
    world = ReplaceRoot(kWorldPrefix + manifest->world_id);
    // With 3 roads, 2 objects, terrain and lighting this is 5 + 1 + 1 = 7, and progress climbs by
    // sevenths to 1. Being a float, it also keeps the division in `step` from rounding down to 0.
    const float total = records + manifest->terrain.has_value() + 1;
    int done = 0;
    const auto step = [&](const auto& build) {
        build();
        OnLoadProgress.Raise(++done / total);
    };

    WorldAssembler assembler(*world);
    // Roads must come before the terrain, which is laid only beside roads already built.
    for (const auto& road : manifest->roads) step([&] { assembler.BuildRoad(road); });
    if (manifest->terrain) step([&] { assembler.BuildTerrain(); });
    for (const auto& object : manifest->objects)
        step([&] { assembler.BuildObject(object, manifest->asset_references); });
    for (const auto& waypoint : manifest->waypoints) step([&] { assembler.BuildWaypoint(waypoint); });
    for (const auto& spawn : manifest->spawn_points) step([&] { assembler.BuildSpawnPoint(spawn); });
    if (manifest->lighting) step([&] { assembler.ApplyLighting(*manifest->lighting); });

    // The grid builds itself when it is enabled, which inside a scene's own build is after everything else stands.
    world->AddChild("VisibilityGrid").Add<RoadBuilder::MorvendaWorldChunkManager>();
    // Not reached if a step throws, so listeners hear of completion only after a full build.
    OnLoadComplete.Raise();
    Log::Info("[WorldManifest] World build complete: {}", manifest->world_name);
}

}  // namespace gravlin::Morvenda::WorldManifest
