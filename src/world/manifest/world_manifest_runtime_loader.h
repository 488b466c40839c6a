#pragma once

#include "platform/scene/component.h"
#include "world/manifest/world_manifest_dto.h"

namespace gravlin::Morvenda::WorldManifest {

/// Turns a manifest into scene objects under a root named "World_" and its id: roads, terrain, props, waypoints,
/// spawn markers, and a visibility grid over them. The world belongs to the scene and replaces one of the same id.
class WorldManifestRuntimeLoader : public Component {
public:
    std::string manifestFileName = "world_manifest.json";
    bool loadOnStart = false;
    bool clearSceneBeforeLoad = true;  ///< destroy every root but worlds, lights, cameras and listeners

    Event<float /*0..1*/> OnLoadProgress;
    Event<const std::string& /*message*/> OnLoadError;
    Event<> OnLoadComplete;

    /// Looks in the assets, then in the "Resources" folders beside and inside the data folder. Returns the manifest
    /// when its world was built; every failure is reported through `OnLoadError`.
    std::optional<WorldManifestDto> LoadManifest(const std::string& fileName);
    /// Throws `std::runtime_error` at a record that cannot be built; what was built before it stays.
    void BuildWorld(const WorldManifestDto* manifest) { BuildWorld(manifest, clearSceneBeforeLoad); }
    void BuildWorld(const WorldManifestDto* manifest, bool clearScene);

    /// The root of the latest build.
    SceneObject* World() const;

private:
    void OnStart() override;

    Ref<SceneObject> world;
};

}  // namespace gravlin::Morvenda::WorldManifest
