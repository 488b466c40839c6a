#pragma once

#include <memory>

namespace gravlin {
class JsonFields;
struct Material;
struct ObjectTemplate;
}  // namespace gravlin

namespace gravlin::Morvenda::RoadBuilder {

/// A road's cross-section and what stands along it; a resource under "RoadProfiles/". Lengths are metres.
struct RoadProfileSO {
    float roadWidth = 8;
    float laneWidth = 3.5f;
    int laneCount = 2;
    float shoulderWidth = 1.5f;  ///< on each side
    float barrierHeight = 0.8f;
    float segmentLength = 2;  ///< between the mesh's cross-sections
    float maxGrade = 0.15f;
    float embankmentWidth = 2;
    std::shared_ptr<Material> roadMaterial;
    std::shared_ptr<Material> barrierMaterial;
    std::shared_ptr<Material> markingMaterial;
    float textureTileSize = 4;
    std::shared_ptr<ObjectTemplate> edgeBarrierPrefab;
    std::shared_ptr<ObjectTemplate> centerGuidePrefab;
    std::shared_ptr<ObjectTemplate> sideGuidePrefab;
    std::shared_ptr<ObjectTemplate> centerLaneBarrierPrefab;
    float guideSpacing = 4;
    bool placeCenterLineMarkings = false;
    float centerLineWidth = 0.15f;
    float centerBarrierOffset = 0.15f;
    float centerBarrierStagger = 0.5f;  ///< 0 for an unbroken row; 0.5 leaves out every other one
    float topSpeed = 120;               ///< km/h
    bool allowBidirectional = false;

    /// Reads a profile file, holding each value to its limits and working `roadWidth` out from the lanes.
    void MapFields(JsonFields& json);
};

/// A road without a profile has the default lanes and no shoulders.
const RoadProfileSO& ProfileOrBare(const RoadProfileSO* profile);

/// A look that a road can take in place of its profile's.
struct RoadAppearanceSO {
    std::shared_ptr<Material> roadMaterial;
    float textureTileSize = 4;
    std::shared_ptr<Material> barrierMaterial;
    std::shared_ptr<Material> markingMaterial;
};

}  // namespace gravlin::Morvenda::RoadBuilder
