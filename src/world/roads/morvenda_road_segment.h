/*
 * Holds one span's settings and settles each against the default that a caller passes in. The
 * plain fields are data; the Resolve methods choose between an override and that default, changing
 * nothing, so a stored 0 keeps following the profile or the caller.
 */
#pragma once

#include <cstdint>

#include "world/roads/osm_surface_type.h"
#include "world/roads/road_profile_so.h"

namespace gravlin::Morvenda::RoadBuilder {

struct TerrainProfileSO;

/// The settings of the span between two knots. An override of 0 or less overrides nothing.
struct MorvendaRoadSegment {
    // Multiplies the width blended from the two knots rather than replacing it, so 1 is neutral
    // and 0 leaves no width.
    float widthMultiplier = 1;
    int laneCountOverride = 0;
    float segmentLengthOverride = 0;  ///< m
    bool useCustomMaterial = false;
    std::shared_ptr<Material> customMaterial;
    bool useCustomTerrainProfile = false;
    std::shared_ptr<TerrainProfileSO> customTerrainProfile;
    float terrainHalfWidthOverride = 0;       ///< m
    float terrainLeftHalfWidthOverride = 0;   ///< m
    float terrainRightHalfWidthOverride = 0;  ///< m
    // `AutoDetectIntersectionTerrainGaps` sets this but does not clear it.
    bool skipTerrain = false;

    int64_t osmWayId = 0;
    OsmSurfaceType surfaceType = OsmSurfaceType::Unknown;
    float frictionCoefficient = 1;
    float driftGripOverride = 0;
    float camberAngle = 0;  ///< degrees
    int generationVersion = 1;

    int ResolveLaneCount(const RoadProfileSO* profile) const {
        return laneCountOverride > 0 ? laneCountOverride : ProfileOrBare(profile).laneCount;
    }
    float ResolveWidthMultiplier() const { return widthMultiplier; }
    float ResolveSegmentLength(float defaultLength) const {
        // Lengths of 0.1 m or less count as unset, which keeps a tiny value from becoming the step
        // length.
        return segmentLengthOverride > 0.1f ? segmentLengthOverride : defaultLength;
    }
    /// None when the span asks for a custom profile and has none.
    const TerrainProfileSO* ResolveTerrainProfile(const TerrainProfileSO* defaultProfile) const {
        return useCustomTerrainProfile ? customTerrainProfile.get() : defaultProfile;
    }
    float ResolveTerrainHalfWidth(float defaultWidth) const {
        return terrainHalfWidthOverride > 0 ? terrainHalfWidthOverride : defaultWidth;
    }
    float ResolveTerrainLeftHalfWidth(float defaultWidth) const {
        // The side's own value wins, then the shared one, then the default: with left 0, shared 8
        // and default 12, the left side gets 8.
        return terrainLeftHalfWidthOverride > 0 ? terrainLeftHalfWidthOverride : ResolveTerrainHalfWidth(defaultWidth);
    }
    float ResolveTerrainRightHalfWidth(float defaultWidth) const {
        return terrainRightHalfWidthOverride > 0 ? terrainRightHalfWidthOverride
                                                 : ResolveTerrainHalfWidth(defaultWidth);
    }
};

}  // namespace gravlin::Morvenda::RoadBuilder
