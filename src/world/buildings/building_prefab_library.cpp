/*
 * Finds a building template by type name, with a second pass over the same list for the fallback.
 */
#include "world/buildings/building_prefab_library.h"

#include "platform/core/text.h"

namespace gravlin::Morvenda::RoadBuilder {

std::shared_ptr<ObjectTemplate> BuildingPrefabLibrary::GetPrefab(std::string_view buildingType) const {
    // Entries without a template are passed over, so an earlier one can still match. An empty type
    // goes straight to the fallback.
    for (const std::string_view wanted : {buildingType, std::string_view("yes")})
        for (auto entry = entries.rbegin(); entry != entries.rend() && !wanted.empty(); ++entry)
            if (entry->prefab && EqualsIgnoreCase(entry->buildingType, wanted)) return entry->prefab;
    return nullptr;
}

}  // namespace gravlin::Morvenda::RoadBuilder
