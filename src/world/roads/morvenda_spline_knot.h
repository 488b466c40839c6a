#pragma once

#include "platform/core/math.h"
#include "world/roads/road_profile_so.h"

namespace gravlin::Morvenda::RoadBuilder {

/// A point that a road passes through, in the spline object's own space.
struct MorvendaSplineKnot {
    Vec3 position;
    Vec3 tangentIn;   ///< offset from `position`
    Vec3 tangentOut;  ///< offset from `position`
    float tangentLengthScaleIn = 1;
    float tangentLengthScaleOut = 1;
    float roll = 0;  ///< degrees of bank about the tangent
    float widthMultiplier = 1;
    int laneCountOverride = 0;  ///< 0 or less: the profile's
    int64_t osmNodeId = 0;

    int ResolveLaneCount(const RoadProfileSO* profile) const {
        return laneCountOverride > 0 ? laneCountOverride : ProfileOrBare(profile).laneCount;
    }

    float ResolveHalfWidth(const RoadProfileSO* profile) const {
        const RoadProfileSO& road = ProfileOrBare(profile);
        return widthMultiplier * (road.laneWidth * ResolveLaneCount(profile) + 2 * road.shoulderWidth) * 0.5f;
    }
};

}  // namespace gravlin::Morvenda::RoadBuilder
