#pragma once

#include <memory>
#include <string>

#include "platform/render/shader.h"

namespace gravlin {

enum class Blend {
    Opaque,
    Cutout,    ///< solid, with holes where alpha is under a half
    Alpha,     ///< glass, painted markings, skid marks
    Additive,  ///< glare and beams
    Multiply,  ///< stains and contact shadows: darkens what is there, and needs no lighting of its own
};

/// How a surface looks. Colours are sRGB and multiply: material, vertex, texture, renderer's tint.
/// Renderers that share a mesh and a material are drawn together, so share them. Changes show at once.
struct Material {
    std::string name{};
    Color color{1, 1, 1, 1};
    std::shared_ptr<Texture> texture{};
    Vec2 tiling{1, 1};
    Vec2 offset{0, 0};
    std::shared_ptr<Texture> detail{};  ///< grain laid over the ground plane; mid-grey changes nothing
    float detailSize = 4;               ///< m that one repeat of `detail` covers
    float gloss = 0;                    ///< 0 matte (the cheapest), 0.5 plastic, 0.9 car paint, 1 glass
    float metallic = 0;                 ///< how much the reflection takes the surface's colour; needs gloss
    float glow = 0;                     ///< the surface's own colour given off as light; 1 is as in daylight
    float nightGlow = 0;                ///< added to `glow` after dusk
    Color emission{0, 0, 0, 1};         ///< light given off whatever the surface's colour
    Blend blend = Blend::Opaque;
    bool twoSided = false;
    int decalLayer = 0;  ///< 1 to 8 for what lies flat on another surface; a higher layer covers a lower one
    std::string shader = Shader::kLit;
    ShaderValues properties{};  ///< the uniforms of a named shader

    bool IsBlended() const { return blend != Blend::Opaque && blend != Blend::Cutout; }
};

std::shared_ptr<Material> MakeMaterial(Material material = {});

}  // namespace gravlin
