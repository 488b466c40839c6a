/*
 * Maps the keys of a foliage layer in a profile file onto its fields. Numbers are not limited
 * here; Rate, for one, clamps the density when it is used.
 */
#include "world/foliage/foliage_layer_definition.h"

#include "platform/scene/scene.h"
#include "world/asset_fields.h"

namespace gravlin::Morvenda::RoadBuilder {

void FoliageLayerDefinition::MapFields(JsonFields& json) {
    json("layerName", layerName);
    // The names follow the order of FoliageVerticalBand; keep the two in step.
    json.Named("band", band, {"GroundCover", "MidShrub", "Canopy"});
    // Appends, so templates already in the list stay ahead of those read.
    ReadResources(json, "prefabs", prefabs);
    json("density", density);
    json("minDistanceFromRoadEdge", minDistanceFromRoadEdge);
    json("maxDistanceFromRoadEdge", maxDistanceFromRoadEdge);
    json("minScale", minScale);
    json("maxScale", maxScale);
    json("baseHeightOffset", baseHeightOffset);
    ReadCurve(json, "densityByDistance", densityByDistance);
    json("instancesPerMeter", instancesPerMeter);
    json("clusterChance", clusterChance);
    json("enableWind", enableWind);
    json("windAmplitude", windAmplitude);
    json("windSpeed", windSpeed);
}

}  // namespace gravlin::Morvenda::RoadBuilder
