/*
 * Registers the town's resources and builds the township in stages, each working on the same Town.
 * The streets come first, because the plan they fill is what later stages go by. Looks are added
 * only where something is drawn, and the visibility grid is tuned at the end, when the list of
 * objects it must leave on is complete.
 */
#include "content/town/town.h"

#include "content/town/models/town_models.h"
#include "content/town/town_parts.h"
#include "platform/application.h"
#include "platform/scene/scene.h"
#include "world/manifest/world_manifest_runtime_loader.h"
#include "world/visibility/morvenda_world_chunk_manager.h"

namespace gravlin {
namespace {

void TuneVisibility(town::roads::MorvendaWorldChunkManager& grid, const std::vector<SceneObject*>& alwaysOn) {
    grid.protectedRoots = {alwaysOn.begin(), alwaysOn.end()};
    // The streets are long and straight, and a drifting car swings its camera round between two updates.
    grid.farDistance = 620;
    grid.lod2Distance = 800;
    grid.frustumPadding = 300;
}

}  // namespace

void RegisterTown() {
    // Surfaces can precede the profiles they read, since registering only hands over the functions
    // that do the loading.
    town::RegisterSurfaces();
    town::RegisterProfiles();
    town::RegisterPlants();
    town::RegisterStreetFurniture();
    town::RegisterLandmarks();
}

Township* BuildTown() {
    // Taken before the loader exists, so that the list holds just what the scene had beforehand.
    std::vector<SceneObject*> alwaysOn = Scene::Roots();
    auto& loader = Scene::CreateWith<Morvenda::WorldManifest::WorldManifestRuntimeLoader>("TownLoader");
    loader.clearSceneBeforeLoad = false;
    const auto manifest = loader.LoadManifest(loader.manifestFileName);
    if (!manifest) return nullptr;

    Township& township = loader.World()->Add<Township>();
    // Town only refers to the world and the component's plan; the plan therefore outlives this
    // function, while the lists of roads and taken ground end with it.
    town::Town town{*loader.World(), township.plan};
    town::LayStreets(town, *manifest);
    // Mapped buildings and fields note the ground they take, so both come before the
    // neighbourhoods.
    town::RaiseMappedBuildings(town);
    town::LayFields(town);
    town::BuildNeighbourhoods(town);
    alwaysOn.push_back(&town::LayOpenGround(town));
    for (SceneObject* prop : town.world.Children())
        if (prop->name.starts_with("granite_hill")) alwaysOn.push_back(prop);
    if (!Application::IsHeadless()) {
        town::MarkStreets(town);
        town::WearStreets(town);
        town::GrowVerges(town);
    }
    TuneVisibility(*town.world.GetBelow<town::roads::MorvendaWorldChunkManager>(), alwaysOn);
    return &township;
}

}  // namespace gravlin
