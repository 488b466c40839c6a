/*
 * Makes the kit's materials on request and shares them through Resources, filed by name. Plain
 * materials go straight to Shared, three of the textured ones pass through Ground first, and
 * pictures come from SharedTexture, which paints none in a headless process.
 */
#include "content/kit/materials.h"

#include "content/kit/patterns.h"
#include "platform/application.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"

namespace gravlin::kit::materials {
namespace {

std::shared_ptr<Material> Shared(const Material& material) {
    // The name is also the key, so two different materials must not have the same one.
    return Resources::LoadOrMake<Material>("Materials/" + material.name, [&] { return MakeMaterial(material); });
}

std::shared_ptr<Texture> SharedTexture(const std::string& name, Image (*paint)()) {
    // Leaving here skips the painting as well: paint is passed as a function, not as a finished
    // image, and is called when a texture has to be made.
    if (Application::IsHeadless()) return nullptr;
    return Resources::LoadOrMake<Texture>("Textures/" + name, [&] { return MakeTexture(paint()); });
}

std::shared_ptr<Material> Ground(const std::string& name, Image (*paint)(), float repeatMetres) {
    // Texture coordinates are in metres, so Tarmac's tiling of 1/24 spreads one copy of its
    // picture over 24 m.
    return Shared({.name = name,
                   .texture = SharedTexture(name, paint),
                   .tiling = Vec2{1 / repeatMetres},
                   .detail = GrainTexture()});
}

}  // namespace

std::shared_ptr<Material> Matte() {
    return Shared({.name = "Matte"});
}

std::shared_ptr<Material> Gloss() {
    return Shared({.name = "Gloss", .gloss = 0.8f});
}

std::shared_ptr<Material> Metal() {
    return Shared({.name = "Metal", .gloss = 0.8f, .metallic = 0.8f});
}

std::shared_ptr<Material> Glow() {
    return Shared({.name = "Glow", .glow = 1});
}

std::shared_ptr<Material> NightGlow() {
    return Shared({.name = "NightGlow", .nightGlow = 1.5f});
}

std::shared_ptr<Material> Tarmac() {
    return Ground("Tarmac", patterns::Tarmac, 24);
}

std::shared_ptr<Material> Earth() {
    return Ground("Earth", patterns::Earth, 40);
}

std::shared_ptr<Material> Grass() {
    return Ground("Grass", patterns::Grass, 48);
}

std::shared_ptr<Material> Concrete() {
    return Shared(
        {.name = "Concrete", .texture = SharedTexture("Concrete", patterns::Concrete), .tiling = Vec2{1 / 4.0f}});
}

std::shared_ptr<Texture> GrainTexture() {
    return SharedTexture("Grain", patterns::Grain);
}

}  // namespace gravlin::kit::materials
