#pragma once

#include <optional>

#include "world/terrain/terrain_profile_so.h"

namespace gravlin::Morvenda::RoadBuilder {

enum class ZimbabweTerrainPreset {
    HighveldGrassland,
    MopaneBushveld,
    GraniteKopjeShoulder,
    WetSeasonVleiEdge,
    UrbanTownshipShoulder,
    EasternHighlandsEscarpment,
    DrySeasonDustyVerge,
};

/// A value outside the enumeration gives its number.
std::string PresetName(ZimbabweTerrainPreset preset);
std::optional<ZimbabweTerrainPreset> FindPreset(std::string_view name);

/// The country's roadside landscapes, as settings for a terrain profile.
namespace ZimbabweTerrainTopology {

/// Sets the shape, the ground cover and the plant density; textures and templates stay as they are.
void ApplyPreset(TerrainProfileSO* profile, ZimbabweTerrainPreset preset);
/// In any case; a type that it does not know runs through grassland.
ZimbabweTerrainPreset ResolvePresetForHighway(std::string_view highwayType);

Curve DefaultGrassDensityCurve();
Curve BushDensityCurve();
Curve SparseDensityCurve();
Curve WetVleiDensityCurve();

}  // namespace ZimbabweTerrainTopology
}  // namespace gravlin::Morvenda::RoadBuilder
