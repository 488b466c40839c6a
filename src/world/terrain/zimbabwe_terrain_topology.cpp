/*
 * Holds a table of roadside landscapes and copies a chosen one into a terrain profile. An
 * enumeration value is an index into the table, so looking up settings by value and values by name
 * both depend on the two having the same order. ResolvePresetForHighway picks a value from a road
 * type; ApplyPreset writes its settings and then derives the blend distance from them. The density
 * curves at the end feed the table and can also be called on their own.
 */
#include "world/terrain/zimbabwe_terrain_topology.h"

#include "platform/core/text.h"
#include "world/asset_fields.h"

namespace gravlin::Morvenda::RoadBuilder {
namespace {

using namespace ZimbabweTerrainTopology;
using enum ZimbabweTerrainPreset;

// The table fills this by position, so swapping two members of the same type moves the numbers of
// each row without a compile error.
struct Preset {
    std::string_view name;
    struct {
        float heightScale, shoulderWidth, embankmentWidth, roadBlendFalloff, halfWidth, ringSpacing;
        int rings;
    } shape;
    Curve heightProfile;
    struct {
        float grass, dirt, rock;
    } cover;
    struct {
        float density, minDistance, maxDistance;
        Curve densityByDistance;
    } plants;
};

/// Eases between the first two points and runs smoothly through the other two.
Curve Rise(Vec2 start, Vec2 foot, Vec2 slope, Vec2 crest) {
    Curve curve = Curve::EaseInOut(start.x, start.y, foot.x, foot.y);
    AddSmoothKeys(curve, {slope, crest});
    return curve;
}

/// In the order of the enumeration.
std::span<const Preset> Presets() {
    // Built once, on the first call; the span and the pointers from SettingsOf stay valid from
    // then on. A new row must take the same place here as its value has in the enumeration.
    static const Preset kPresets[] = {
        {"HighveldGrassland",
         {2.5f, 3, 10, 4, 22, 1.25f, 12},
         Rise({0, 0}, {0.35f, 0.08f}, {0.65f, 0.35f}, {1, 0.55f}),
         {0.85f, 0.25f, 0.05f},
         {0.55f, 4, 20, DefaultGrassDensityCurve()}},
        {"MopaneBushveld",
         {1.8f, 2.5f, 8, 3.5f, 18, 1, 10},
         Curve::Linear(0, 0, 1, 0.25f),
         {0.35f, 0.55f, 0.1f},
         {0.72f, 3, 16, BushDensityCurve()}},
        {"GraniteKopjeShoulder",
         {5, 2, 6, 2.5f, 16, 0.85f, 10},
         Rise({0, 0}, {0.25f, 0.15f}, {0.5f, 0.55f}, {0.85f, 1}),
         {0.2f, 0.35f, 0.9f},
         {0.25f, 5, 14, SparseDensityCurve()}},
        {"WetSeasonVleiEdge",
         {1.2f, 4, 12, 5, 26, 1.1f, 14},
         Rise({0, -0.05f}, {0.4f, 0.05f}, {0.75f, -0.15f}, {1, -0.08f}),
         {0.95f, 0.6f, 0.02f},
         {0.65f, 2, 22, WetVleiDensityCurve()}},
        {"UrbanTownshipShoulder",
         {0.6f, 1.5f, 5, 2, 12, 0.75f, 8},
         Curve::Linear(0, 0, 1, 0.08f),
         {0.15f, 0.85f, 0.05f},
         {0.18f, 2, 8, SparseDensityCurve()}},
        {"EasternHighlandsEscarpment",
         {8, 3.5f, 14, 6, 28, 1.2f, 16},
         Rise({0, 0}, {0.3f, 0.25f}, {0.6f, 0.65f}, {1, 1}),
         {0.7f, 0.4f, 0.45f},
         {0.48f, 5, 24, DefaultGrassDensityCurve()}},
        {"DrySeasonDustyVerge",
         {1, 2.5f, 9, 3, 20, 1, 10},
         Curve::Linear(0, 0, 1, 0.12f),
         {0.25f, 0.9f, 0.08f},
         {0.22f, 3, 15, SparseDensityCurve()}},
    };
    return kPresets;
}

const Preset* SettingsOf(ZimbabweTerrainPreset preset) {
    // A negative value becomes a huge unsigned index, so the one comparison below catches both
    // ends.
    const auto index = static_cast<size_t>(preset);
    return index < Presets().size() ? &Presets()[index] : nullptr;
}

void Apply(const Preset& preset, TerrainProfileSO& profile) {
    profile.shoulderMatchRoadHeight = true;
    profile.heightScale = preset.shape.heightScale;
    profile.roadShoulderWidth = preset.shape.shoulderWidth;
    profile.embankmentWidth = preset.shape.embankmentWidth;
    profile.roadBlendFalloffMeters = preset.shape.roadBlendFalloff;
    profile.terrainHalfWidth = preset.shape.halfWidth;
    profile.ringSpacing = preset.shape.ringSpacing;
    profile.terrainRings = preset.shape.rings;
    profile.heightProfile = preset.heightProfile;
    profile.grassSplatWeight = preset.cover.grass;
    profile.dirtSplatWeight = preset.cover.dirt;
    profile.rockSplatWeight = preset.cover.rock;
    profile.foliageDensity = preset.plants.density;
    profile.foliageMinDistance = preset.plants.minDistance;
    profile.foliageMaxDistance = preset.plants.maxDistance;
    profile.foliageDensityByDistance = preset.plants.densityByDistance;
}

// The keys are OpenStreetMap highway values. They are compared whole, so "motorway_link" matches
// no row and gets the fallback.
constexpr std::pair<std::string_view, ZimbabweTerrainPreset> kHighwayToPresetMap[] = {
    {"motorway", UrbanTownshipShoulder},
    {"trunk", UrbanTownshipShoulder},
    {"residential", UrbanTownshipShoulder},
    {"service", UrbanTownshipShoulder},
    {"living_street", UrbanTownshipShoulder},
    {"pedestrian", UrbanTownshipShoulder},
    {"primary", HighveldGrassland},
    {"secondary", HighveldGrassland},
    {"road", HighveldGrassland},
    {"cycleway", HighveldGrassland},
    {"tertiary", MopaneBushveld},
    {"unclassified", DrySeasonDustyVerge},
    {"track", DrySeasonDustyVerge},
    {"path", DrySeasonDustyVerge},
    {"footway", DrySeasonDustyVerge},
};

}  // namespace

std::string PresetName(ZimbabweTerrainPreset preset) {
    const Preset* settings = SettingsOf(preset);
    // A value of 9 gives "9", which FindPreset does not know, so a profile file with that id would
    // be rejected.
    return settings ? std::string(settings->name) : std::to_string(static_cast<int>(preset));
}

std::optional<ZimbabweTerrainPreset> FindPreset(std::string_view name) {
    // Case counts here, unlike for road types. The row's offset is the enumeration value:
    // "MopaneBushveld" is at 1.
    const auto found = std::ranges::find(Presets(), name, &Preset::name);
    if (found == Presets().end()) return std::nullopt;
    return static_cast<ZimbabweTerrainPreset>(found - Presets().begin());
}

namespace ZimbabweTerrainTopology {

void ApplyPreset(TerrainProfileSO* profile, ZimbabweTerrainPreset preset) {
    if (!profile) return;
    // For a value outside the table the shape stays as it was, yet the lines below still set the
    // blending and the id.
    if (const Preset* settings = SettingsOf(preset)) Apply(*settings, *profile);
    profile->enableSmoothBlending = true;
    // Needs the falloff that Apply has just written. HighveldGrassland gives 4 * 1.5 = 6;
    // UrbanTownshipShoulder gives 2 * 1.5 = 3, which is raised to 4.
    profile->blendDistance = std::max(profile->roadBlendFalloffMeters * 1.5f, 4.0f);
    profile->presetId = PresetName(preset);
}

ZimbabweTerrainPreset ResolvePresetForHighway(std::string_view highwayType) {
    for (const auto& [type, preset] : kHighwayToPresetMap)
        if (EqualsIgnoreCase(type, highwayType)) return preset;
    return HighveldGrassland;
}

// HighveldGrassland and EasternHighlandsEscarpment share this curve, so a change here alters both.
Curve DefaultGrassDensityCurve() {
    return {{{0, 0.15f}, {0.35f, 0.85f}, {0.7f, 0.55f}, {1, 0.2f}}};
}

Curve BushDensityCurve() {
    return {{{0, 0.05f}, {0.25f, 0.45f}, {0.55f, 1}, {0.85f, 0.65f}, {1, 0.3f}}};
}

// Shared by GraniteKopjeShoulder, UrbanTownshipShoulder and DrySeasonDustyVerge. None of its keys
// is above 0.35, whereas the other three curves reach 0.85 or 1.
Curve SparseDensityCurve() {
    return {{{0, 0.02f}, {0.4f, 0.2f}, {0.75f, 0.35f}, {1, 0.12f}}};
}

Curve WetVleiDensityCurve() {
    return {{{0, 0.1f}, {0.5f, 0.75f}, {0.8f, 1}, {1, 0.5f}}};
}

}  // namespace ZimbabweTerrainTopology
}  // namespace gravlin::Morvenda::RoadBuilder
