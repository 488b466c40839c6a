/*
 * Paints a terrain mesh's vertex colours with a round brush, and erases plants or adds props and
 * decals at a point in the world. Colour painting works on the mesh of the tool's own object, and
 * OnCreate keeps a copy of its colours for ResetColors. Erasing searches by collider and then by
 * wind component, while placing and decals create new objects and leave the tool itself unchanged.
 */
#include "world/terrain/terrain_paint_tool.h"

#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/core/utc.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "world/foliage/morvenda_foliage_wind.h"
#include "world/surfaces.h"

namespace gravlin::Morvenda::RoadBuilder {
namespace {

constexpr float kPlacedLift = 0.1f;  // m
constexpr int kDecalCells = 8;       // along an edge

// The red channel belongs to no mode. A mode without a channel gives null, and PaintSplat then
// returns false before it touches the mesh.
float Color::*ChannelOf(TerrainPaintMode mode) {
    switch (mode) {
        case TerrainPaintMode::SplatGrass: return &Color::g;
        case TerrainPaintMode::SplatDirt: return &Color::b;
        case TerrainPaintMode::SplatRock: return &Color::a;
        default: return nullptr;
    }
}

/// 100 ns units since the start of year 1.
int64_t TicksNow() {
    using namespace std::chrono;
    // Ten ticks make a microsecond, so this relies on UtcNow() counting in microseconds.
    return (UtcNow() - sys_days{year{1} / January / 1}).count() * 10;
}

}  // namespace

void TerrainPaintTool::OnCreate() {
    if (const Mesh* mesh = PaintedMesh()) originalColors = mesh->colors;
}

Mesh* TerrainPaintTool::PaintedMesh() const {
    const auto* renderer = Object().Get<MeshRenderer>();
    return renderer ? renderer->mesh.get() : nullptr;
}

bool TerrainPaintTool::PaintSplat(Vec3 worldPoint, TerrainPaintMode mode, Color color, float strength) {
    Mesh* mesh = PaintedMesh();
    const auto channel = ChannelOf(mode);
    if (!mesh || !channel || !Object().Get<MeshCollider>()) return false;

    const Vec3 centre = Object().PointToLocal(worldPoint);
    bool changed = false;
    for (size_t i = 0; i < mesh->VertexCount(); ++i) {
        const float distance = Distance(mesh->positions[i], centre);
        if (distance > brushRadius) continue;
        const Color32 before = i < mesh->colors.size() ? mesh->colors[i] : Color32{};
        // With radius 2, falloff 0.5 and strength 0.5, a vertex 1 m out gets (1 - 0.5 * 0.5) * 0.5
        // = 0.375.
        const float weight = Clamp01((1 - Progress(0, brushRadius, distance) * Clamp01(brushFalloff)) * strength);
        Color painted = before;
        painted.*channel = Lerp(painted.*channel, color.*channel, weight);
        // Compared after the conversion back to Color32, so a stroke too weak to move the stored
        // value is no change. The colour list grows only past this point, and a mesh without
        // colours otherwise keeps its empty list.
        if (Color32(painted) == before) continue;
        mesh->colors.resize(mesh->VertexCount());
        mesh->colors[i] = painted;
        changed = true;
    }
    if (changed) mesh->RecalculateNormals();
    return changed;
}

void TerrainPaintTool::ResetColors() {
    Mesh* mesh = PaintedMesh();
    // Saved colours match vertices by index, so they are of no use once the vertex count differs.
    if (!mesh || originalColors.empty() || originalColors.size() != mesh->VertexCount()) return;
    mesh->colors = originalColors;
    mesh->RecalculateNormals();
}

bool TerrainPaintTool::ShouldEraseObject(const SceneObject* object) {
    if (!object) return false;
    for (const char* word : {"foliage", "tree", "bush", "grass"})
        if (ContainsIgnoreCase(object->name, word)) return true;
    return object->Get<MorvendaFoliageWind>();
}

int TerrainPaintTool::EraseFoliage(Vec3 worldPoint) {
    int erased = 0;
    // Serves both passes below; the check for destroyed objects makes a plant with several
    // colliders, or one that both passes find, count once.
    const auto erase = [&](SceneObject& object) {
        // The ground that is being painted is no plant, even when its name has "grass" or "street" in it.
        if (object.IsDestroyed() || Object().IsWithin(object) || !ShouldEraseObject(&object)) return;
        object.Destroy();
        ++erased;
    };
    for (const Collider* collider :
         Physics::OverlapSphere(worldPoint, foliageEraseRadius, {.layers = foliageLayer, .includeTriggers = true}))
        erase(collider->Object());
    // Catches plants without a collider, and inactive ones. This pass ignores foliageLayer and
    // measures to the plant's origin, not its outline.
    for (const auto* plant : Object().GetAllBelow<MorvendaFoliageWind>(Inactive::Include))
        if (Distance(plant->Object().Position(), worldPoint) <= foliageEraseRadius) erase(plant->Object());
    return erased;
}

SceneObject* TerrainPaintTool::PlaceObject(Vec3 worldPoint, Vec3 normal) const {
    if (!placePrefab) return nullptr;
    // The turn acts first, about the upright axis, and the tilt then carries that axis onto the
    // normal. The other way round, the turn would swing the object off the slope.
    const Quat tilt = alignToNormal ? RotationBetween(kUp, normal) : Quat{};
    const Quat turn = Yaw(Random::Shared().Range(0, 360));
    SceneObject& placed = Scene::Instantiate(*placePrefab, {worldPoint + normal * kPlacedLift, tilt * turn});
    placed.SetLocalScale(Vec3{placeScale});
    placed.name = placePrefab->name + "_Placed";
    return &placed;
}

SceneObject* TerrainPaintTool::PaintDecal(Vec3 worldPoint, Vec3 normal) const {
    if (!decalMaterial) return nullptr;
    SceneObject& decal = Scene::Create(fmt::format("Decal_{}", TicksNow()), worldPoint, RotationBetween(kUp, normal));
    LayGround(decal, BuildDecalMesh(), decalMaterial).receivesShadow = false;
    return &decal;
}

std::shared_ptr<Mesh> TerrainPaintTool::BuildDecalMesh() const {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "DecalMesh";
    for (int row = 0; row <= kDecalCells; ++row) {
        for (int column = 0; column <= kDecalCells; ++column) {
            // Nine vertices along an edge, 81 in all; at decalSize 3 they run from -1.5 to 1.5 in
            // steps of 0.375.
            const Vec2 uv = mesh->uvs.emplace_back(Vec2(column, row) / float(kDecalCells));
            mesh->positions.emplace_back(decalSize * (uv.x - 0.5f), 0, decalSize * (uv.y - 0.5f));
        }
    }
    mesh->normals.assign(mesh->VertexCount(), kUp);
    AddGridTriangles(*mesh, kDecalCells, kDecalCells);
    return mesh;
}

}  // namespace gravlin::Morvenda::RoadBuilder
