#pragma once

#include <string_view>

namespace gravlin::Morvenda::RoadBuilder {

enum class OsmSurfaceType {
    Unknown,
    Paved,
    Asphalt,
    Concrete,
    Cobblestone,
    Gravel,
    Dirt,
    Earth,
    Unpaved,
    Sett,
    Stone,
    Compacted,
};

/// The surface of that name in any case; `Unknown` for anything else.
OsmSurfaceType ParseSurfaceType(std::string_view name);

}  // namespace gravlin::Morvenda::RoadBuilder
