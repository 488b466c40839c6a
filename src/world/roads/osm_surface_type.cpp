/*
 * Matches a surface name against a table, ignoring case.
 */
#include "world/roads/osm_surface_type.h"

#include "platform/core/text.h"

namespace gravlin::Morvenda::RoadBuilder {

OsmSurfaceType ParseSurfaceType(std::string_view name) {
    // The index found is cast to the enum, so the order must match `OsmSurfaceType`: "gravel" is
    // found at 5, which is `Gravel`.
    constexpr std::string_view kNames[] = {"Unknown", "Paved", "Asphalt", "Concrete", "Cobblestone", "Gravel",
                                           "Dirt",    "Earth", "Unpaved", "Sett",     "Stone",       "Compacted"};
    for (size_t i = 0; i < std::size(kNames); ++i)
        if (EqualsIgnoreCase(name, kNames[i])) return static_cast<OsmSurfaceType>(i);
    return OsmSurfaceType::Unknown;
}

}  // namespace gravlin::Morvenda::RoadBuilder
