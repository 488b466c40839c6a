/*
 * Registers the templates for the town's trees and herbs, which bend in the wind. ShowSwaying
 * shares one mesh per object name and writes each vertex's bend height into its uvs for the wind
 * shader. Herbs are fans of Blades without shadow or collider. Trees add a solid trunk and, for
 * the distance, a crude lump that is measured and coloured from the near mesh, so the near mesh
 * has to come first.
 */
#include "content/town/models/pieces.h"
#include "content/town/models/town_models.h"
#include "platform/scene/resources.h"
#include "world/foliage/morvenda_foliage_wind_manager.h"

namespace gravlin::town {
namespace {

constexpr Color kMango = Color::Hex(0x35702F);

// The material is kept under its name, so `twoSided` counts only when that name is first asked
// for. Keep one setting per name, as with Blades and Leaves below.
std::shared_ptr<Material> Windblown(const std::string& name, bool twoSided) {
    return Resources::LoadOrMake<Material>("Materials/" + name, [&] {
        return MakeMaterial({.name = name,
                             .twoSided = twoSided,
                             .shader = Morvenda::RoadBuilder::MorvendaFoliageWindManager::kWindShader});
    });
}

/// Shows a model that the wind shader bends, more the further a vertex is above `stiffBelow` metres.
MeshRenderer* ShowSwaying(SceneObject& object, const kit::Model& model, float stiffBelow, bool twoSided) {
    const std::string key = "Swaying/" + object.name;
    // Asked before kit::Show, which is handed the same key: afterwards the mesh could already be
    // found, and its uvs would stay unwritten.
    const bool isNew = !Resources::Load<Mesh>("Meshes/" + key);
    MeshRenderer* renderer = kit::Show(object, key, model, Windblown(twoSided ? "Blades" : "Leaves", twoSided));
    // With `stiffBelow` at 2.5, a vertex at 4 m gets 1.5 and one at 1 m gets 0, so it stays put.
    for (size_t i = 0; renderer && isNew && i < renderer->mesh->VertexCount(); ++i)
        renderer->mesh->uvs[i] = {0, std::max(renderer->mesh->positions[i].y - stiffBelow, 0.0f)};
    return renderer;
}

/// Pointed leaves that fan out from `root`, paler towards their tips.
void Blades(MeshBuilder& mesh, Color color, Vec3 root, int count, Vec3 reach) {
    // Seeded by the count, so two fans of three leaves turn and stretch alike, as on the maize.
    Random random(count);
    mesh.Paint([=](const kit::Vertex& vertex) { return color.Shaded(vertex.position.y > 0 ? 1.2f : 0.9f); });
    for (int i = 0; i < count; ++i) {
        const Vec3 tip = Vec3{0, reach.y, reach.z} * random.Range(0.7f, 1.15f);
        // Six leaves stand 60 degrees apart plus up to 40 of jitter, so neighbours keep at least
        // 20 between them.
        mesh.At(root, {0, 360.0f * i / count + random.Range(0, 40), 0});
        mesh.Add({{{{{-reach.x, 0, 0.04f}, kUp}, {tip, kUp}, {{reach.x, 0, 0.04f}, kUp}}}});
    }
}

void RegisterHerb(const std::string& name, kit::Model model) {
    RegisterProp(name, [model](SceneObject& plant) {
        if (MeshRenderer* renderer = ShowSwaying(plant, model, 0, true)) renderer->castsShadow = false;
    });
}

// Three blobs 120 degrees apart, each 0.6 m higher and a little paler than the last. The seed
// turns the ring by 40 degrees, so 0, 1 and 2 differ, while 3 would come round to the first
// headings again.
void Mango(MeshBuilder& mesh, int seed) {
    mesh.Flat().Paint(palette::kBark).Tube({{0, -0.2f, 0}, {0.1f, 3, 0}}, 0.36f, 0.26f, 5);
    for (int i = 0; i < 3; ++i) {
        mesh.Paint(kMango.Shaded(0.9f + 0.12f * i)).At(Yaw(i * 120.0f + seed * 40) * Vec3{0, 4.2f + 0.6f * i, 1.2f});
        mesh.Blob({2.5f, 2, 2.5f}, 0.15f, seed + i, 7);
    }
}

/// From afar a tree is one lump, in the mean colour of its crown, on a stick.
void FarTree(MeshBuilder& mesh, const Mesh& near) {
    const Bounds& box = near.LocalBounds();
    const float crownFoot = box.max.y * 0.48f, radius = box.Size().x * 0.48f;
    // Colours run parallel to positions, so the index of the highest vertex also finds its colour.
    // The mesh must have at least one vertex.
    const auto top = std::ranges::max_element(near.positions, {}, &Vec3::y) - near.positions.begin();
    mesh.Flat().Paint(palette::kBark).Lathe({{0.35f, 0}, {0.3f, crownFoot + 0.5f}}, 3);
    mesh.Paint(Color(near.colors[top]).Shaded(0.9f));
    mesh.Lathe({{0, crownFoot}, {radius, box.max.y * 0.64f}, {radius * 0.6f, box.max.y * 0.92f}, {0, box.max.y}}, 5);
}

void RegisterTrees(const char* species, void (*model)(MeshBuilder&, int)) {
    for (int kind = 0; kind < kTreeKinds; ++kind) {
        RegisterProp(fmt::format("{}_{}", species, kind), [model, kind](SceneObject& tree) {
            // Comes before the early return, so a tree without a renderer still stops a car.
            MakeSolid(tree, {}, {0.6f, 3, 0.6f});
            MeshRenderer* renderer = ShowSwaying(
                tree, [&](MeshBuilder& mesh) { model(mesh, kind); }, 2.5f, false);
            if (!renderer) return;
            renderer->farDistance = 110;
            renderer->farMesh =
                kit::SharedMesh("Town/Far" + tree.name, [&](MeshBuilder& mesh) { FarTree(mesh, *renderer->mesh); });
            // A bend height of 0 throughout keeps the lump still.
            std::ranges::fill(renderer->farMesh->uvs, Vec2{});
        });
    }
}

}  // namespace

void RegisterPlants() {
    RegisterTrees("jacaranda", kit::Jacaranda);
    RegisterTrees("msasa", kit::Msasa);
    RegisterTrees("mango", Mango);
    RegisterHerb("dry_grass", [](MeshBuilder& mesh) { Blades(mesh, palette::kDryGrass, {}, 6, {0.08f, 0.65f, 0.3f}); });
    RegisterHerb("green_grass", [](MeshBuilder& mesh) { Blades(mesh, palette::kGrass, {}, 5, {0.09f, 0.5f, 0.35f}); });
    RegisterHerb("aloe", [](MeshBuilder& mesh) {
        Blades(mesh, Color::Hex(0x5E8F68), {}, 8, {0.16f, 0.8f, 0.8f});
        Blades(mesh, palette::kOrange, {0, 0.7f, 0}, 3, {0.08f, 0.9f, 0.15f});
    });
    RegisterHerb("maize", [](MeshBuilder& mesh) {
        Blades(mesh, palette::kGrass, {}, 2, {0.08f, 2.2f, 0.05f});
        Blades(mesh, palette::kLeaf, {0, 0.6f, 0}, 3, {0.1f, 0.7f, 0.7f});
        Blades(mesh, palette::kGrass, {0, 1.2f, 0}, 3, {0.08f, 0.6f, 0.55f});
    });
}

}  // namespace gravlin::town
