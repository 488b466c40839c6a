/*
 * Walks a road in even steps and instantiates the chosen templates at each station. Width and lane
 * count are evaluated afresh at every station, so the rows follow a road that widens or gains
 * lanes.
 */
#include "world/roads/road_feature_placer.h"

#include "platform/scene/scene.h"
#include "world/roads/spline_ruler.h"

namespace gravlin::Morvenda::RoadBuilder::RoadFeaturePlacer {
namespace {

constexpr float kSideGuideSetback = 0.6f;  // m beyond the road's edge

// A stagger of 0.01 or less puts a barrier at every station. At 0.5, an even sum of step and
// boundary gives 0 and places one, while an odd sum gives 0.5 and does not, so barriers alternate
// both along and across the road.
bool HasLaneBarrier(float stagger, int step, int boundary) {
    return stagger <= 0.01f || glm::fract(stagger * (step + boundary)) < 0.5f;
}

}  // namespace

int PlaceRoadFeatures(const MorvendaSpline* spline, const RoadProfileSO* profile, SceneObject* parent,
                      Features features) {
    if (!spline || !profile || spline->KnotCount() < 2) return 0;
    // The 0.5 m floor keeps a zero or tiny spacing from flooding the road with objects.
    const int steps = StepsAlong(spline->Length(), std::max(profile->guideSpacing, 0.5f), 1);
    int placed = 0;
    for (int step = 0; step <= steps; ++step) {
        const float t = float(step) / steps;
        const CrossSection section = CrossSection::At(*spline, profile, t);
        const int lanes = spline->EvaluateLaneCount(t, profile);
        const auto spawn = [&](const std::shared_ptr<ObjectTemplate>& feature, float offset) {
            // A template the profile lacks is skipped and not counted.
            if (!feature) return;
            Scene::Instantiate(*feature, {section.Across(offset), section.rotation}, parent);
            ++placed;
        };

        if (features.edgeBarriers)
            for (const float side : {-1, 1}) spawn(profile->edgeBarrierPrefab, side * section.halfWidth);
        if (features.sideGuides)
            for (const float side : {-1, 1})
                spawn(profile->sideGuidePrefab, side * (section.halfWidth + kSideGuideSetback));
        if (features.centerGuides && lanes > 1) spawn(profile->centerGuidePrefab, 0);
        // A road of n lanes has n - 1 inner boundaries, so a single lane gets none.
        for (int boundary = 1; features.centerLaneBarriers && boundary < lanes; ++boundary)
            if (HasLaneBarrier(profile->centerBarrierStagger, step, boundary))
                spawn(profile->centerLaneBarrierPrefab, profile->laneWidth * boundary - section.halfWidth);
    }
    return placed;
}

}  // namespace gravlin::Morvenda::RoadBuilder::RoadFeaturePlacer
