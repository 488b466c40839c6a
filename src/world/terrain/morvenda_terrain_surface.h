#pragma once

#include "world/roads/spline_ruler.h"
#include "world/terrain/terrain_profile_so.h"

/// The ground beside a road, point by point. Distances are metres out from the road's edge, negative under the road;
/// a side is -1 for the left and +1 for the right.
namespace gravlin::Morvenda::RoadBuilder::MorvendaTerrainSurface {

/// How much of each texture shows. They sum to 1 unless all are nearly 0.
struct SplatWeights {
    float road = 0, grass = 0, dirt = 0, rock = 0;

    /// As the splat shader reads them from a vertex.
    Color ToColor() const { return {road, grass, dirt, rock}; }
};

/// In the spline object's own space.
struct Sample {
    Vec3 localPosition;
    Vec3 localNormal;
    float distanceFromRoadEdge = 0;
    float normalizedStripDistance = 0;  ///< 0 at the road's edge, 1 at the side's half width
    SplatWeights splat;
};

Sample Evaluate(const CrossSection& road, const TerrainProfileSO& profile, int side, float distanceFromRoadEdge);
inline Sample Evaluate(const MorvendaSpline& spline, const RoadProfileSO& roadProfile, const TerrainProfileSO& profile,
                       float t, int side, float distanceFromRoadEdge) {
    return Evaluate(CrossSection::At(spline, &roadProfile, t), profile, side, distanceFromRoadEdge);
}

/// Metres above the road's plane.
float SampleHeight(const TerrainProfileSO& profile, float distance, float halfWidth);
SplatWeights BuildSplatWeights(const TerrainProfileSO& profile, float normalizedDistance, float distance);
/// `distance` in half widths; 0 for a side without width.
float InHalfWidths(float distance, float halfWidth);

}  // namespace gravlin::Morvenda::RoadBuilder::MorvendaTerrainSurface
