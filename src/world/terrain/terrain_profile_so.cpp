/*
 * Fills a terrain profile from JSON fields in four steps: preset, shape, splat textures and
 * foliage. The preset sets many fields at once, so it has to come first; the later steps lay the
 * file's own values over it. Numbers with limits go through ReadWithin, the rest are read as they
 * stand. Fields that no step names, such as terrainRings and embankmentWidth, come from the preset
 * or keep their defaults.
 */
#include "world/terrain/terrain_profile_so.h"

#include "platform/render/texture.h"
#include "platform/scene/scene.h"
#include "world/asset_fields.h"
#include "world/terrain/zimbabwe_terrain_topology.h"

namespace gravlin::Morvenda::RoadBuilder {
namespace {

void ReadPreset(JsonFields& json, TerrainProfileSO& profile) {
    json("presetId", profile.presetId);
    // An empty id means no preset and is no error. An unknown one is rejected, and no preset
    // values are written.
    if (profile.presetId.empty()) return;
    if (const auto preset = FindPreset(profile.presetId)) {
        // This also derives blendDistance from the preset's falloff. MopaneBushveld gives 3.5 *
        // 1.5 = 5.25, and a roadBlendFalloffMeters in the file, read later, does not move that.
        ZimbabweTerrainTopology::ApplyPreset(&profile, *preset);
    } else {
        json.Reject("presetId", "names no preset");
    }
}

void ReadShape(JsonFields& json, TerrainProfileSO& profile) {
    ReadCurve(json, "heightProfile", profile.heightProfile);
    json("heightScale", profile.heightScale);
    json("roadShoulderWidth", profile.roadShoulderWidth);
    json("shoulderMatchRoadHeight", profile.shoulderMatchRoadHeight);
    ReadCurve(json, "roadShoulderBlendCurve", profile.roadShoulderBlendCurve);
    ReadWithin(json, "terrainHalfWidth", profile.terrainHalfWidth, 1.0f);
    ReadWithin(json, "ringSpacing", profile.ringSpacing, 0.5f);
    // Zero means no override: HalfWidthOn then falls back to terrainHalfWidth.
    ReadWithin(json, "leftHalfWidthOverride", profile.leftHalfWidthOverride, 0.0f);
    ReadWithin(json, "rightHalfWidthOverride", profile.rightHalfWidthOverride, 0.0f);
    ReadWithin(json, "roadEdgeSkirtMeters", profile.roadEdgeSkirtMeters, 0.0f);
    json("enableSmoothBlending", profile.enableSmoothBlending);
    json("blendDistance", profile.blendDistance);
    ReadCurve(json, "blendCurve", profile.blendCurve);
}

void ReadSplat(JsonFields& json, TerrainProfileSO& profile) {
    ReadWithin(json, "roadBlendFalloffMeters", profile.roadBlendFalloffMeters, 0.5f);
    ReadCurve(json, "roadToTerrainBlendCurve", profile.roadToTerrainBlendCurve);
    ReadResource(json, "splatGrass", profile.splatGrass);
    ReadResource(json, "splatDirt", profile.splatDirt);
    ReadResource(json, "splatRock", profile.splatRock);
    ReadResource(json, "splatRoad", profile.splatRoad);
    ReadWithin(json, "textureTileSize", profile.textureTileSize, 1);
    // Each weight has its own limits and nothing here scales them to a common sum; the defaults
    // add up to 1.15.
    ReadWithin(json, "grassSplatWeight", profile.grassSplatWeight, 0.0f, 1.0f);
    ReadWithin(json, "dirtSplatWeight", profile.dirtSplatWeight, 0.0f, 1.0f);
    ReadWithin(json, "rockSplatWeight", profile.rockSplatWeight, 0.0f, 1.0f);
}

// Of these a preset sets the density, the two distances and the density curve; seed, scales and
// templates are not part of it.
void ReadFoliage(JsonFields& json, TerrainProfileSO& profile) {
    json("enableFoliage", profile.enableFoliage);
    json("snapFoliageToTerrainMesh", profile.snapFoliageToTerrainMesh);
    json("addWindToFoliage", profile.addWindToFoliage);
    json("foliageLayers", profile.foliageLayers);
    json("foliageSeed", profile.foliageSeed);
    ReadWithin(json, "foliageDensity", profile.foliageDensity, 0.0f, 1.0f);
    json("foliageMinDistance", profile.foliageMinDistance);
    json("foliageMaxDistance", profile.foliageMaxDistance);
    json("foliageMinScale", profile.foliageMinScale);
    json("foliageMaxScale", profile.foliageMaxScale);
    ReadCurve(json, "foliageDensityByDistance", profile.foliageDensityByDistance);
    ReadWithin(json, "foliageInstancesPerMeter", profile.foliageInstancesPerMeter, 0.0f);
    ReadResources(json, "foliagePrefabs", profile.foliagePrefabs);
    ReadResources(json, "detailPrefabs", profile.detailPrefabs);
}

}  // namespace

void TerrainProfileSO::MapFields(JsonFields& json) {
    ReadPreset(json, *this);
    ReadShape(json, *this);
    ReadSplat(json, *this);
    ReadFoliage(json, *this);
}

}  // namespace gravlin::Morvenda::RoadBuilder
