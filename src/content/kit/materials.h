#pragma once

#include <memory>

#include "platform/render/material.h"

/// Materials that everything shares, so that it is drawn together. Copy one before changing it.
namespace gravlin::kit::materials {

/// These take their colours from the mesh.
std::shared_ptr<Material> Matte();
std::shared_ptr<Material> Gloss();
std::shared_ptr<Material> Metal();
std::shared_ptr<Material> Glow();
/// Lit from within after dusk only: street lamps and windows.
std::shared_ptr<Material> NightGlow();

/// These bring their own colour, so paint the mesh white or tint it. Each is made for texture coordinates in metres.
/// A headless process gets them without pictures.
std::shared_ptr<Material> Tarmac();
std::shared_ptr<Material> Earth();
std::shared_ptr<Material> Grass();
std::shared_ptr<Material> Concrete();

/// Fine grit for a ground material's `detail`; none when headless.
std::shared_ptr<Texture> GrainTexture();

}  // namespace gravlin::kit::materials
