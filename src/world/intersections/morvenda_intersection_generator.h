#pragma once

#include "world/intersections/morvenda_road_intersection.h"

namespace gravlin {
struct Mesh;
}

namespace gravlin::Morvenda::RoadBuilder::MorvendaIntersectionGenerator {

/// In the hub's space: the centre, a rim of at least 32 points, and a skirt ring that slopes down outside it. None
/// when the profile has a ready-made model instead.
std::shared_ptr<Mesh> BuildPadMesh(const IntersectionProfileSO* profile, const MorvendaRoadIntersection* intersection,
                                   int segments);
/// Sized by the number of roads attached.
std::shared_ptr<IntersectionProfileSO> SuggestProfile(const MorvendaRoadIntersection* intersection);
/// 2 for a road without a profile.
int ComputeRecommendedLanes(const MorvendaSpline* spline, int knotIndex);

/// The profile's model, in the profile's materials and with its choice of optional parts.
SceneObject* InstantiateIntersectionPrefab(const IntersectionProfileSO* profile, SceneObject* parent);
std::vector<IntersectionSocket*> GetIntersectionSockets(const SceneObject* instance);

}  // namespace gravlin::Morvenda::RoadBuilder::MorvendaIntersectionGenerator
