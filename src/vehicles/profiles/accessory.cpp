/*
 * Decides whether an accessory suits a slot and lists the accessories on offer for a vehicle.
 */
#include "vehicles/profiles/accessory.h"

#include <fmt/core.h>

#include "platform/core/text.h"
#include "platform/scene/resources.h"

namespace gravlin::VehicleCustomization {

bool Fits(const AccessorySO& accessory, const AccessorySlotDefinition& slot) {
    const auto isItsTag = [&](const std::string& tag) { return EqualsIgnoreCase(tag, accessory.accessoryTag); };
    return EqualsIgnoreCase(accessory.slotName, slot.slotName) &&
           (slot.allowedAccessoryTags.empty() || std::ranges::any_of(slot.allowedAccessoryTags, isItsTag));
}

std::vector<std::shared_ptr<AccessorySO>> AccessoriesFor(const std::string& profileName) {
    auto accessories = Resources::LoadAll<AccessorySO>(fmt::format("{}/{}", kAccessoryFolder, profileName));
    // Duplicates are recognised by pointer, not by name, so two different assets with the same
    // name both stay. Own accessories come first, which gives them precedence in a search for the
    // first match.
    for (auto& shared : Resources::LoadAll<AccessorySO>(kAccessoryFolder))
        if (std::ranges::find(accessories, shared) == accessories.end()) accessories.push_back(std::move(shared));
    return accessories;
}

}  // namespace gravlin::VehicleCustomization
