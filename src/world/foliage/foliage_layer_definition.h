#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/curve.h"
#include "platform/core/math.h"

namespace gravlin {
class JsonFields;
struct ObjectTemplate;
}  // namespace gravlin

namespace gravlin::Morvenda::RoadBuilder {

/// An empty entry is drawn like any other, and plants nothing.
using Templates = std::vector<std::shared_ptr<ObjectTemplate>>;

enum class FoliageVerticalBand { GroundCover, MidShrub, Canopy };

/// One kind of growth, beside a road or on a ground patch.
struct FoliageLayerDefinition {
    std::string layerName = "Ground Cover";
    FoliageVerticalBand band = FoliageVerticalBand::GroundCover;
    Templates prefabs;
    float density = 0.5f;                  ///< 0..1
    float minDistanceFromRoadEdge = 0.5f;  ///< m
    float maxDistanceFromRoadEdge = 16;    ///< m
    float minScale = 0.75f;
    float maxScale = 1.25f;
    float baseHeightOffset = 0;                                   ///< m
    Curve densityByDistance = Curve::Linear(0, 0.15f, 1, 0.85f);  ///< over the terrain's half width
    float instancesPerMeter = 0.4f;
    float clusterChance = 0.25f;  ///< of two or three plants in place of one
    bool enableWind = true;
    float windAmplitude = 0.35f;
    float windSpeed = 1.2f;  ///< rad/s

    /// Spots tried for each metre of road, or for each square metre of patch.
    float Rate() const { return Clamp01(density) * std::max(instancesPerMeter, 0.0f); }

    void MapFields(JsonFields& json);
};

}  // namespace gravlin::Morvenda::RoadBuilder
