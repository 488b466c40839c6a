#pragma once

#include <string>

#include "world/roads/morvenda_spline.h"

namespace gravlin::Morvenda::OSM {

/// One way of a map export, in metres and ready to be built.
struct ConvertedRoad {
    std::string Name;
    std::vector<RoadBuilder::MorvendaSplineKnot> Knots;
    std::vector<RoadBuilder::MorvendaRoadSegment> Segments;  ///< one for each span
    std::shared_ptr<RoadBuilder::RoadProfileSO> Profile;
    std::shared_ptr<RoadBuilder::TerrainProfileSO> TerrainProfile;
    int64_t OsmWayId = 0;
    std::string HighwayType;
    std::string Surface;

    /// Returns a new root of that name with the road, "OSM_" and its way id, below it. It builds no terrain.
    SceneObject& Instantiate(std::string parentName) const;
};

}  // namespace gravlin::Morvenda::OSM
