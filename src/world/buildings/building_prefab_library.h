#pragma once

#include <memory>
#include <string>
#include <vector>

namespace gravlin {
struct ObjectTemplate;
}

namespace gravlin::Morvenda::RoadBuilder {

/// Ready-made buildings by the map's building type.
struct BuildingPrefabLibrary {
    struct BuildingPrefabEntry {
        std::string buildingType;
        std::shared_ptr<ObjectTemplate> prefab;
    };

    std::vector<BuildingPrefabEntry> entries;

    /// The last template listed for the type, in any case; else the one for "yes", the map's word for any building.
    std::shared_ptr<ObjectTemplate> GetPrefab(std::string_view buildingType) const;
};

}  // namespace gravlin::Morvenda::RoadBuilder
