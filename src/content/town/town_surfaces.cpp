// The four ground textures. Each one's alpha is its relief, which the splat shader frays their borders with.

#include "content/kit/palette.h"
#include "content/kit/patterns.h"
#include "content/town/town_parts.h"
#include "platform/application.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "world/terrain/morvenda_terrain_generator.h"

namespace gravlin::town {
namespace {

using kit::patterns::Painted;
using kit::patterns::TilingNoise;

constexpr int kPixels = 256;

/// About 1, straying by up to `depth`.
float Speckle(float u, float v, int cells, int octaves, float depth) {
    // Maps noise of 0 to 1 onto 1 - depth to 1 + depth: at a depth of 0.13, noise of 0 gives 0.87,
    // 0.5 gives 1 and 1 gives 1.13.
    return 1 + depth * (2 * TilingNoise(u, v, cells, octaves, cells) - 1);
}

Image Tarmac() {
    return Painted(kPixels, [](float u, float v) {
        // As many cells as pixels make a fine grain, and six cells make broad patches. Multiplied,
        // they keep the shade between about 0.79 and 1.23.
        return palette::kTarmac.Shaded(Speckle(u, v, kPixels, 1, 0.13f) * Speckle(u, v, 6, 4, 0.09f))
            .WithAlpha(TilingNoise(u, v, 7, 3, 1));
    });
}

Image Dirt() {
    return Painted(kPixels, [](float u, float v) {
        // The share of sand runs from 0.1 to 0.5, so red earth is never outweighed.
        const Color dust = Lerp(palette::kRedEarth, palette::kSand, 0.1f + 0.4f * TilingNoise(u, v, 6, 3, 2));
        return dust.Shaded(Speckle(u, v, kPixels, 1, 0.08f) * Speckle(u, v, 40, 1, 0.04f))
            .WithAlpha(TilingNoise(u, v, 9, 3, 3));
    });
}

Image Grass() {
    return Painted(kPixels, [](float u, float v) {
        // The factor of 1.3 brings the blend to fully dry grass at noise of about 0.77 already,
        // which gives larger dry patches.
        const Color blades = Lerp(palette::kGrass, palette::kDryGrass, 1.3f * TilingNoise(u, v, 7, 3, 4));
        return blades.Shaded(Speckle(u, v, 128, 2, 0.2f)).WithAlpha(TilingNoise(u, v, 20, 3, 5));
    });
}

Image Rock() {
    // Rock is painted at half the side, 128 pixels, a quarter of the work of the others.
    return Painted(kPixels / 2, [](float u, float v) {
        return palette::kGranite.Shaded(Speckle(u, v, 12, 4, 0.22f)).WithAlpha(TilingNoise(u, v, 6, 2, 6));
    });
}

// Falls back to a profile with default values, so callers can use the result without a check for
// null.
std::shared_ptr<roads::TerrainProfileSO> VergeProfile() {
    const auto profile = Resources::Load<roads::TerrainProfileSO>("TerrainProfiles/default");
    return profile ? profile : std::make_shared<roads::TerrainProfileSO>();
}

/// Draws exactly what the splat shader does where the road has all the weight, with one texture instead of four.
std::shared_ptr<Material> TarmacMaterial() {
    const auto verge = VergeProfile();
    // Texture and tile size are read from the verges' profile, so the plain tarmac follows when
    // that profile changes.
    return MakeMaterial({.name = "TownTarmac",
                         .color = kWhite.Shaded(0.5f),
                         .detail = verge->splatRoad,
                         .detailSize = verge->textureTileSize * 0.5f});
}

}  // namespace

void RegisterSurfaces() {
    // The first pair is spelled out because it gives the list its type; the bare braces after it
    // could not.
    for (const auto& [name, paint] :
         {std::pair{"TownTarmac", &Tarmac}, {"TownDirt", &Dirt}, {"TownGrass", &Grass}, {"TownRock", &Rock}}) {
        // Painting is left to the loader, so registering costs little, and a headless run gets
        // null in place of a texture.
        Resources::Register<Texture>(std::string("Textures/") + name,
                                     [paint] { return Application::IsHeadless() ? nullptr : MakeTexture(paint()); });
    }
    Resources::Register<Material>("Materials/TownTarmac", TarmacMaterial);
    Resources::Register<Material>("Materials/RoadPaint", [] {
        return MakeMaterial({.name = "RoadPaint", .color = palette::kChalk.Shaded(0.92f), .decalLayer = 2});
    });
}

std::shared_ptr<Material> GroundMaterial() {
    return Resources::LoadOrMake<Material>("Materials/TownGround", [] {
        return roads::MorvendaTerrainGenerator::CreateOrUpdateSplatMaterial(*VergeProfile());
    });
}

namespace {

/// The ground's material with a splat shader that reads fewer of its textures.
std::shared_ptr<Material> GroundVariant(const std::string& name, std::string shader) {
    // The lambda refers to this function's parameters, so it must run before the call returns. The
    // name alone identifies the resource, so each name needs to keep to one shader.
    return Resources::LoadOrMake<Material>("Materials/" + name, [&] {
        // Works on a copy, because changing the shared ground material would change all ground
        // that uses it.
        auto variant = std::make_shared<Material>(*GroundMaterial());
        variant->name = name;
        variant->shader = std::move(shader);
        return variant;
    });
}

}  // namespace

std::shared_ptr<Material> VeldMaterial() {
    return GroundVariant("TownVeld", "Morvenda/GrassAndDirtSplat");
}

// Two textures are enough for the pads, because FrayPadEdge gives their vertices weight for road
// and dirt only.
std::shared_ptr<Material> PadMaterial() {
    return GroundVariant("TownPad", "Morvenda/RoadAndDirtSplat");
}

}  // namespace gravlin::town
