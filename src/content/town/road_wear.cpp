#include "content/kit/kit.h"
#include "content/kit/patterns.h"
#include "content/town/town_parts.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "world/terrain/terrain_paint_tool.h"

namespace gravlin::town {
namespace {

/// A stain that darkens the tarmac by `depth` (0..1) at each point of its square, measured from the middle.
std::shared_ptr<Material> Stain(const std::string& name, int pixels, float (*depth)(Vec2)) {
    return Resources::LoadOrMake<Material>("Materials/" + name, [&] {
        const auto paint = [&](float u, float v) { return kBlack.WithAlpha(depth(Vec2{u, v} * 2.0f - 1.0f)); };
        return MakeMaterial({.name = name,
                             .texture = MakeTexture(kit::patterns::Painted(pixels, paint), {.repeat = false}),
                             .blend = Blend::Multiply,
                             .decalLayer = 3});
    });
}

/// A square of newer tarmac with a seam of tar round it.
float FilledPothole(Vec2 at) {
    const float outside = std::max(std::abs(at.x) - 0.5f, std::abs(at.y) - 0.8f) + 0.1f * Noise(at.x * 3 + 5, at.y * 3);
    return 0.12f * Progress(0.03f, 0, outside) + 0.25f * Progress(0.04f, 0.01f, std::abs(outside));
}

/// The rings that somebody spun into a junction last night.
float Doughnuts(Vec2 at) {
    float rubber = 0;
    for (const Vec3& ring : {Vec3{0.1f, 0, 0.8f}, {0.1f, 0, 0.58f}, {-0.14f, 0.1f, 0.74f}, {-0.14f, 0.1f, 0.52f}})
        rubber += Progress(0.028f, 0.012f, std::abs(Distance(at, Vec2{ring}) - ring.z)) *
                  Noise(at.x * 2 + ring.z * 9, at.y * 2);
    return Clamp01(0.6f * rubber);
}

}  // namespace

void WearStreets(const Town& town) {
    constexpr float kMetresPerPothole = 45, kSeenFrom = 80;
    SceneObject& wear = town.world.AddChild("RoadWear");
    auto& brush = wear.Add<roads::TerrainPaintTool>();
    Random random(7);
    const auto lay = [&](Pose pose, float size) {
        brush.decalSize = size;
        SceneObject& decal = *brush.PaintDecal(pose.position, kUp);
        decal.SetParent(&wear);
        decal.SetLocalRotation(pose.rotation * Yaw(90 * random.Int(0, 4)));
        decal.Get<MeshRenderer>()->maxDistance = kSeenFrom;
        // A server has no decals, and its cars must roll on the same ground as ours.
        decal.Get<MeshCollider>()->Destroy();
    };

    brush.decalMaterial = Stain("FilledPothole", 64, FilledPothole);
    for (const Street& street : town.plan.streets)
        for (float distance = 20; distance < street.length - 15;
             distance += random.Range(0.4f, 1.6f) * kMetresPerPothole)
            lay(street.At(distance, random.Range(-0.3f, 0.3f) * street.width), random.Range(2, 4.5f));
    brush.decalMaterial = Stain("Doughnuts", 256, Doughnuts);
    for (const Junction& junction : town.plan.junctions)
        if (junction.IsCrossroads() || junction.id == "roundabout") lay({junction.position}, 13);
}

}  // namespace gravlin::town
