/*
 * Sorts the scene's renderers and colliders into square cells on the ground plane, so that they
 * can be switched by cell. InitializeChunkGrid orders the settings, undoes an earlier grid,
 * collects the components and then gives cells with road content a billboard. Each collected
 * component has one entry in `switched`, and cells refer to it by index, so the two have to be
 * built and cleared together. One manager is in charge at a time.
 */
#include "platform/core/global.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "vehicles/driving/vehicle_controller.h"
#include "world/surfaces.h"
#include "world/visibility/morvenda_billboard.h"
#include "world/visibility/morvenda_world_chunk_manager.h"

namespace gravlin::Morvenda::RoadBuilder {
namespace {

// Cell boxes reach from -50 to 50, and viewer distances are measured to the box: a viewer 80 m up
// over a cell is 30 m from it.
constexpr float kCellHeight = 100;  // m, centred on the ground plane
/// What covers more cells than this, such as the horizon, is always near something: it is left on.
constexpr double kMostCellsPerObject = 256;

struct GridInCharge : Ref<MorvendaWorldChunkManager> {};

// The first match wins, so "TerrainDetail" is foliage. A name with none of these words counts as
// road, even that of a house; an empty result leaves the renderer out of the grid.
std::optional<ChunkContent> ContentNamed(std::string_view name) {
    if (ContainsIgnoreCase(name, "foliage") || ContainsIgnoreCase(name, "detail")) return ChunkContent::Foliage;
    if (ContainsIgnoreCase(name, "terrain")) return ChunkContent::Terrain;
    if (ContainsIgnoreCase(name, "billboard")) return std::nullopt;
    return ChunkContent::Road;
}

}  // namespace

MorvendaWorldChunkManager* MorvendaWorldChunkManager::Instance() {
    return Global<GridInCharge>();
}

void MorvendaWorldChunkManager::OnEnable() {
    if (Instance()) return Object().Destroy();
    Global<GridInCharge>() = {this};
    InitializeChunkGrid();
}

void MorvendaWorldChunkManager::OnDisable() {
    // A surplus manager, destroyed by OnEnable, must not clear the slot of the one in charge.
    if (Instance() != this) return;
    Global<GridInCharge>() = {};
    ReleaseEverything();
}

void MorvendaWorldChunkManager::InitializeChunkGrid() {
    if (IsDestroyed()) return;
    // Has to come before collecting, because GetChunkCoord divides by chunkSize.
    OrderSettings();
    ReleaseEverything();
    CollectSceneObjectsIntoGrid();
    for (auto& [coord, cell] : chunks) CreateBillboardsForCell(cell);
    Log::Info("[WorldChunkManager] Initialized {} spatial streaming chunks (size={}m).", chunks.size(), chunkSize);
}

void MorvendaWorldChunkManager::OrderSettings() {
    chunkSize = std::max(chunkSize, 1.0f);
    // Each distance is raised to at least the one before it, starting from chunkSize: with a
    // chunkSize of 50, distances of 30, 120 and 100 become 50, 120 and 120.
    float previous = chunkSize;
    for (float* distance : {&nearDistance, &midDistance, &farDistance, &lod2Distance, &offDistance})
        previous = *distance = std::max(*distance, previous);
    minUpdateInterval = std::max(minUpdateInterval, 0.01f);
    maxUpdateInterval = std::max(maxUpdateInterval, minUpdateInterval);
}

void MorvendaWorldChunkManager::ReleaseEverything() {
    for (const auto& [coord, cell] : chunks)
        if (cell.ChunkRoot) cell.ChunkRoot->Destroy();
    // Only what the grid's last switch turned off comes back on; a component that it never
    // switched keeps its state.
    for (const Switched& item : switched)
        if (item.turnedOff && item.component && !item.component->IsDestroyed()) item.component->SetEnabled(true);
    switched.clear();
    chunks.clear();
    // These pointers lead into the cells that have just been cleared.
    cellsUnderBodies.clear();
    hasApplied = false;
}

void MorvendaWorldChunkManager::CollectSceneObjectsIntoGrid() {
    for (Renderer* renderer : Scene::FindAll<Renderer>(Inactive::Include)) {
        const std::optional<ChunkContent> content = ContentNamed(renderer->Object().name);
        if (content && !IsProtected(renderer->Object()))
            AddToAllOverlappingCells(*renderer, renderer->WorldBounds(), *content);
    }
    // Colliders are taken whatever their name. Triggers stay out, so the grid never switches them.
    for (Collider* collider : Scene::FindAll<Collider>(Inactive::Include))
        if (!collider->isTrigger && !IsProtected(collider->Object()))
            AddToAllOverlappingCells(*collider, collider->WorldBounds(), ChunkContent::Collider);
}

// The manager's own children count as protected, which keeps its billboards from being collected
// as scenery.
bool MorvendaWorldChunkManager::IsProtected(const SceneObject& object) const {
    const auto holdsIt = [&](const SceneObject* root) { return root && object.IsWithin(*root); };
    return holdsIt(&Object()) || std::ranges::any_of(protectedRoots, holdsIt) ||
           (protectDynamicPhysics && (object.GetAbove<RigidBody>() || object.GetAbove<VehicleController>()));
}

void MorvendaWorldChunkManager::AddToAllOverlappingCells(Component& component, const Bounds& bounds,
                                                         ChunkContent content) {
    // A NaN or an infinite bound cannot be converted to a cell number.
    if (!IsFinite(bounds.min) || !IsFinite(bounds.max)) return;
    const glm::ivec2 first = GetChunkCoord(bounds.min), last = GetChunkCoord(bounds.max);
    // Counted in doubles, since int arithmetic could overflow for far-flung bounds. At chunkSize
    // 50, bounds from 40 to 110 m cover cells 0 to 2, an extent of 3.
    const glm::dvec2 extent = glm::dvec2(last) - glm::dvec2(first) + 1.0;
    if (extent.x * extent.y > kMostCellsPerObject) return;
    // Each cell stores the index that the push after the loop fills, so a component in several
    // cells still has a single entry.
    for (int x = 0; x < extent.x; ++x)
        for (int y = 0; y < extent.y; ++y)
            GetOrCreateCell(first + glm::ivec2{x, y}).Members.push_back({content, switched.size()});
    switched.push_back({&component});
}

glm::ivec2 MorvendaWorldChunkManager::GetChunkCoord(Vec3 position) const {
    // Rounds down, not towards zero: at chunkSize 50, x = -10 lies in cell -1, where truncation
    // would put it in cell 0 together with x = 10.
    return {FloorToInt(position.x / chunkSize), FloorToInt(position.z / chunkSize)};
}

const WorldChunkCell* MorvendaWorldChunkManager::CellAt(Vec3 position) const {
    const glm::ivec2 coord = GetChunkCoord(position);
    const auto found = chunks.find({coord.x, coord.y});
    return found == chunks.end() ? nullptr : &found->second;
}

WorldChunkCell& MorvendaWorldChunkManager::GetOrCreateCell(glm::ivec2 coord) {
    const auto [entry, isNew] = chunks.try_emplace({coord.x, coord.y});
    WorldChunkCell& cell = entry->second;
    if (!isNew) return cell;
    // At chunkSize 50, cell (2, -1) has its centre at (125, 0, -25).
    const Vec3 centre = Vec3{coord.x + 0.5f, 0, coord.y + 0.5f} * chunkSize;
    cell.ChunkCoord = coord;
    cell.ChunkBounds = Bounds::Around(centre, {chunkSize, kCellHeight, chunkSize});
    cell.ChunkRoot = Object().AddChild(fmt::format("Chunk_{}_{}", coord.x, coord.y), Object().PointToLocal(centre));
    return cell;
}

void MorvendaWorldChunkManager::CreateBillboardsForCell(WorldChunkCell& cell) {
    if (!billboardMaterial ||
        std::ranges::count(cell.Members, ChunkContent::Road, &WorldChunkCell::Member::content) == 0)
        return;
    Bounds scenery = Bounds::Around(cell.ChunkBounds.Centre(), {});
    // Road and terrain entries are made from renderers only, which is what makes the cast below
    // valid; a collider must not reach it.
    for (const auto [content, index] : cell.Members)
        if (content == ChunkContent::Road || content == ChunkContent::Terrain)
            scenery.Include(static_cast<const Renderer&>(*switched[index].component).WorldBounds());
    const Vec3 size = scenery.Size();
    const float width = Clamp(std::max(size.x, size.z), billboardMinSize, billboardMaxSize);

    SceneObject& billboard = cell.ChunkRoot->AddChild("Billboard", scenery.Centre() - cell.ChunkBounds.Centre());
    billboard.SetLocalScale({width, Clamp(size.y, 1, 20), width});
    billboard.Add<MorvendaBillboard>().SetCamera(targetCamera);
    // One quad and one material serve every cell, so that all the billboards draw together.
    const auto quad = Resources::LoadOrMake<Mesh>("ChunkBillboardQuad", MorvendaBillboard::CreateBillboardQuad);
    MeshRenderer& renderer = ShowMesh(billboard, quad, billboardMaterial);
    renderer.castsShadow = renderer.receivesShadow = false;
    cell.Members.push_back({ChunkContent::Billboard, switched.size()});
    switched.push_back({&renderer});
}

}  // namespace gravlin::Morvenda::RoadBuilder
