#pragma once

#include "world/roads/morvenda_spline.h"

namespace gravlin::Morvenda::RoadBuilder::RoadFeaturePlacer {

/// Which of the profile's templates to place.
struct Features {
    bool edgeBarriers = false;
    bool centerGuides = false;
    bool sideGuides = false;
    bool centerLaneBarriers = false;
};

/// Places them every `guideSpacing` along the road, both ends included, and returns how many. `parent` is the road
/// object or shares its pose.
int PlaceRoadFeatures(const MorvendaSpline* spline, const RoadProfileSO* profile, SceneObject* parent,
                      Features features);

}  // namespace gravlin::Morvenda::RoadBuilder::RoadFeaturePlacer
