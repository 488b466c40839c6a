#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/scene.h"

namespace gravlin {
class Texture;
}

namespace gravlin::VehicleCustomization {

inline constexpr const char* kAccessoryFolder = "Accessories";

struct AccessorySO {
    std::string accessoryName;  ///< shown on its button, and saved as the choice
    std::string accessoryTag;
    std::string slotName;
    ObjectTemplate accessoryPrefab{};
    std::shared_ptr<Texture> thumbnailSprite{};
};

/// A place on a vehicle that takes one accessory.
struct AccessorySlotDefinition {
    std::string slotName;                             ///< also the socket's name, should the path lead nowhere
    std::string socketTransformPath{};                ///< from the vehicle's root
    std::vector<std::string> allowedAccessoryTags{};  ///< empty: any
};

/// Slot names and tags are compared ignoring case.
bool Fits(const AccessorySO& accessory, const AccessorySlotDefinition& slot);
/// The vehicle's own accessories and then the shared ones, each once.
std::vector<std::shared_ptr<AccessorySO>> AccessoriesFor(const std::string& profileName);

}  // namespace gravlin::VehicleCustomization

namespace gravlin {
using VehicleCustomization::AccessorySlotDefinition;
using VehicleCustomization::AccessorySO;
}  // namespace gravlin
