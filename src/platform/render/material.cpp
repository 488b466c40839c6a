/*
 * Moves a material into shared ownership, so that renderers can share it.
 */
#include "platform/render/material.h"

namespace gravlin {

std::shared_ptr<Material> MakeMaterial(Material material) {
    return std::make_shared<Material>(std::move(material));
}

}  // namespace gravlin
