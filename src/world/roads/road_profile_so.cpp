/*
 * Fills a road profile from its resource file, with the road's width derived from the lanes, and
 * supplies one shared fallback for roads that have no profile.
 */
#include "world/roads/road_profile_so.h"

#include "platform/render/material.h"
#include "platform/scene/scene.h"
#include "world/asset_fields.h"

namespace gravlin::Morvenda::RoadBuilder {

void RoadProfileSO::MapFields(JsonFields& json) {
    ReadWithin(json, "laneWidth", laneWidth, 1.0f);
    // One number after the field is a lower limit, two are a lower and an upper one.
    ReadWithin(json, "laneCount", laneCount, 1, 4);
    ReadWithin(json, "shoulderWidth", shoulderWidth, 0.0f);
    ReadWithin(json, "barrierHeight", barrierHeight, 0.0f);
    ReadWithin(json, "segmentLength", segmentLength, 0.1f);
    ReadWithin(json, "maxGrade", maxGrade, 0.0f);
    ReadWithin(json, "embankmentWidth", embankmentWidth, 0.0f);
    ReadResource(json, "roadMaterial", roadMaterial);
    ReadResource(json, "barrierMaterial", barrierMaterial);
    ReadResource(json, "markingMaterial", markingMaterial);
    ReadWithin(json, "textureTileSize", textureTileSize, 0.5f);
    ReadResource(json, "edgeBarrierPrefab", edgeBarrierPrefab);
    ReadResource(json, "centerGuidePrefab", centerGuidePrefab);
    ReadResource(json, "sideGuidePrefab", sideGuidePrefab);
    ReadResource(json, "centerLaneBarrierPrefab", centerLaneBarrierPrefab);
    ReadWithin(json, "guideSpacing", guideSpacing, 0.5f);
    json("placeCenterLineMarkings", placeCenterLineMarkings);
    ReadWithin(json, "centerLineWidth", centerLineWidth, 0.05f);
    ReadWithin(json, "centerBarrierOffset", centerBarrierOffset, 0.1f);
    ReadWithin(json, "centerBarrierStagger", centerBarrierStagger, 0.0f, 1.0f);
    json("topSpeed", topSpeed);
    json("allowBidirectional", allowBidirectional);
    // Has to come last, as it uses the lane and shoulder values already held to their limits; a
    // width written in the file is not read. Two lanes of 3.5 m with shoulders of 1.5 m give 3.5 *
    // 2 + 2 * 1.5 = 10 m.
    roadWidth = laneWidth * laneCount + 2 * shoulderWidth;
}

const RoadProfileSO& ProfileOrBare(const RoadProfileSO* profile) {
    // Built on first use and kept until the program ends, so callers may hold the reference. A
    // reference to a given profile lasts only as long as that profile.
    static const RoadProfileSO kBare{.shoulderWidth = 0};
    return profile ? *profile : kBare;
}

}  // namespace gravlin::Morvenda::RoadBuilder
