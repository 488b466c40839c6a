#pragma once

#include <string>

#include "world/foliage/foliage_layer_definition.h"

namespace gravlin {
class Texture;
struct Material;
}  // namespace gravlin

namespace gravlin::Morvenda::RoadBuilder {

/// The ground beside a road and what grows on it; a resource under "TerrainProfiles/". Lengths are metres, and a curve
/// without keys counts as absent.
struct TerrainProfileSO {
    std::string presetId;

    Curve heightProfile = Curve::Linear(0, 0, 1, 0);  ///< over the distance from the road's edge, in half widths
    float heightScale = 2;
    float roadShoulderWidth = 8;  ///< within it the height is pulled down to the road
    float embankmentWidth = 4;
    float maxGrade = 0.2f;
    bool shoulderMatchRoadHeight = true;
    Curve roadShoulderBlendCurve = Curve::EaseInOut(0, 0, 1, 1);
    float roadBlendFalloffMeters = 4;  ///< over it the road's texture gives way to the terrain's
    Curve roadToTerrainBlendCurve = Curve::EaseInOut(0, 0, 1, 1);

    float terrainHalfWidth = 20;
    float ringSpacing = 1;  ///< between the columns of vertices
    int terrainRings = 8;
    float leftHalfWidthOverride = 0;  ///< above 0 it stretches the height profile, but not the ribbon
    float rightHalfWidthOverride = 0;
    float roadEdgeSkirtMeters = 0.35f;  ///< how far the ribbon reaches under the road

    std::shared_ptr<Material> terrainMaterial;
    std::shared_ptr<Material> edgeMaterial;
    std::shared_ptr<Texture> splatGrass;
    std::shared_ptr<Texture> splatDirt;
    std::shared_ptr<Texture> splatRock;
    std::shared_ptr<Texture> splatRoad;
    std::shared_ptr<Texture> heightMapPreview;
    Gradient terrainGradient;
    int textureTileSize = 16;
    float grassSplatWeight = 0.7f;
    float dirtSplatWeight = 0.35f;
    float rockSplatWeight = 0.1f;

    bool enableSmoothBlending = true;  ///< fades the height out over the last `blendDistance`
    float blendDistance = 6;
    Curve blendCurve = Curve::EaseInOut(0, 0, 1, 1);

    bool enableFoliage = true;
    bool snapFoliageToTerrainMesh = true;
    bool addWindToFoliage = true;
    std::vector<FoliageLayerDefinition> foliageLayers;
    int foliageSeed = 12345;

    // The simpler scatter, for a profile without layers.
    float foliageDensity = 0.5f;
    float foliageMinDistance = 2;
    float foliageMaxDistance = 18;
    float foliageMinScale = 0.8f;
    float foliageMaxScale = 1.5f;
    Curve foliageDensityByDistance = Curve::Linear(0, 0.2f, 1, 0.8f);
    float foliageInstancesPerMeter = 0.35f;
    float foliageClusterChance = 0.35f;
    Templates foliagePrefabs;
    Templates detailPrefabs;

    /// `side` is negative for the left.
    float HalfWidthOn(int side) const {
        const float overridden = side < 0 ? leftHalfWidthOverride : rightHalfWidthOverride;
        return overridden > 0 ? overridden : terrainHalfWidth;
    }

    /// Reads a profile file: the preset that its "presetId" names, if any, then its own values, held to their limits.
    void MapFields(JsonFields& json);
};

}  // namespace gravlin::Morvenda::RoadBuilder
