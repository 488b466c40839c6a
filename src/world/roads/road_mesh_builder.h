#pragma once

#include "world/roads/morvenda_spline.h"

namespace gravlin {
struct Mesh;
}

/// Meshes in the spline object's own space, with u counting texture tiles along the road. A missing spline or profile
/// gives none, as does a road without length.
namespace gravlin::Morvenda::RoadBuilder::RoadMeshBuilder {

/// Vertices: the road (left, right for each cross-section), then the left wall, then the right (bottom, top). The
/// offsets leave out the road's first and last metres, unless nothing would remain.
std::shared_ptr<Mesh> BuildRoadMesh(const MorvendaSpline* spline, const RoadProfileSO* profile,
                                    const RoadAppearanceSO* appearance, bool includeBarrierWalls,
                                    float startOffsetMeters = 0, float endOffsetMeters = 0);

inline std::shared_ptr<Mesh> BuildRoadMesh(const MorvendaSpline* spline, const RoadProfileSO* profile,
                                           bool includeBarrierWalls, float startOffsetMeters = 0,
                                           float endOffsetMeters = 0) {
    return BuildRoadMesh(spline, profile, nullptr, includeBarrierWalls, startOffsetMeters, endOffsetMeters);
}

/// A stripe on each boundary between lanes, counted in whole lanes from the left edge; none for a single lane.
std::shared_ptr<Mesh> BuildLaneMarkingsMesh(const MorvendaSpline* spline, const RoadProfileSO* profile,
                                            const RoadAppearanceSO* appearance = nullptr);

}  // namespace gravlin::Morvenda::RoadBuilder::RoadMeshBuilder
