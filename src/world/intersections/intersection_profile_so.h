#pragma once

#include <memory>
#include <string>
#include <vector>

namespace gravlin {
struct Material;
struct ObjectTemplate;
}  // namespace gravlin

namespace gravlin::Morvenda::RoadBuilder {

/// A roundabout's pad is a plain disc; every other layout has a lobe towards each road.
enum class IntersectionLayoutType { Custom, T_Junction, Cross, Y_Junction, Roundabout };
enum class IntersectionMeshSource { Procedural, Prefab };

/// How a junction is built: a generated pad, or a ready-made model. Lengths are metres.
struct IntersectionProfileSO {
    IntersectionMeshSource meshSource = IntersectionMeshSource::Procedural;
    IntersectionLayoutType layoutType = IntersectionLayoutType::Cross;
    std::shared_ptr<ObjectTemplate> intersectionPrefab;
    int maxLegs = 4;
    int defaultLanesPerLeg = 2;  ///< widens the lobes
    float padRadius = 12;        ///< towards a road
    float filletRadius = 6;      ///< between roads; also the skirt's width
    float blendFalloff = 4;
    std::shared_ptr<Material> padMaterial;
    std::shared_ptr<Material> asphaltMaterial;
    std::shared_ptr<Material> markingsMaterial;
    std::shared_ptr<Material> curbMaterial;
    bool generatePadMesh = true;
    bool generateIntersectionWaypoints = true;
    float waypointRingSpacing = 4;
    std::vector<std::string> enabledParts;  ///< of the model's optional parts, by name in any case
    bool useDynamicMaterials = true;        ///< the model's parts take the materials above

    bool UsesPrefab() const { return meshSource == IntersectionMeshSource::Prefab && intersectionPrefab; }
};

}  // namespace gravlin::Morvenda::RoadBuilder
