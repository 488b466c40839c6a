/*
 * Edits a spline's knots while keeping its spans and cached length in step. Replacing or adding
 * knots drops the cached length and then resizes the spans, so there is one span fewer than there
 * are knots. Positions are stored in the object's space, and the world-space methods convert on
 * the way in or out.
 */
#include "world/roads/morvenda_spline.h"

#include "platform/core/log.h"
#include "platform/scene/scene.h"

namespace gravlin::Morvenda::RoadBuilder {

// The pointer goes into the vector, so adding or replacing knots can leave it dangling. Writing
// through it does not reset the cached length, as `SetKnot` does.
MorvendaSplineKnot* MorvendaSpline::GetKnot(int index) {
    return index >= 0 && index < KnotCount() ? &knots[index] : nullptr;
}

MorvendaRoadSegment* MorvendaSpline::GetSegment(int index) {
    return index >= 0 && index < SegmentCount() ? &segments[index] : nullptr;
}

void MorvendaSpline::SetKnot(int index, const MorvendaSplineKnot& knot) {
    if (!GetKnot(index)) return;
    knots[index] = knot;
    InvalidateLengthCache();
}

void MorvendaSpline::SetSegment(int index, const MorvendaRoadSegment& segment) {
    if (GetSegment(index)) segments[index] = segment;
}

void MorvendaSpline::SetKnots(std::vector<MorvendaSplineKnot> newKnots) {
    knots = std::move(newKnots);
    InvalidateLengthCache();
    SyncSegmentsToKnots();
}

void MorvendaSpline::SyncSegmentsToKnots() {
    // Resizing works at the tail, so settings stay with their index, not with a place on the road.
    // The floor of 0 stops an empty knot list from asking for -1 spans.
    segments.resize(std::max(KnotCount() - 1, 0));
}

void MorvendaSpline::AddKnot(Vec3 worldPosition, bool autoTangents) {
    MorvendaSplineKnot knot{Object().PointToLocal(worldPosition)};
    if (autoTangents && !knots.empty()) RecalculateAutoTangentsForNewKnot(knot);
    knots.push_back(knot);
    InvalidateLengthCache();
    SyncSegmentsToKnots();
}

// Must run before the new knot is stored, because `knots.back()` has to be its predecessor. That
// knot's incoming handle is left alone. For a 20 m chord the outgoing handle is 10 m, and the new
// incoming one is 10 m for the second knot or 5 m for later ones.
void MorvendaSpline::RecalculateAutoTangentsForNewKnot(MorvendaSplineKnot& newKnot) {
    const Vec3 chord = newKnot.position - knots.back().position;
    knots.back().tangentOut = chord * 0.5f;
    newKnot.tangentIn = chord * (knots.size() == 1 ? -0.5f : -0.25f);
}

void MorvendaSpline::RecalculateAllAutoTangents() {
    SetAutoTangents(knots);
    InvalidateLengthCache();
}

int MorvendaSpline::GetClosestKnotIndexWorld(Vec3 worldPosition, float maxDistance) const {
    int closest = -1;
    for (int i = 0; i < KnotCount(); ++i) {
        const float distance = Distance(Object().PointToWorld(knots[i].position), worldPosition);
        // The limit shrinks to the best distance so far; on a tie the lower index stays.
        if (distance < maxDistance) {
            maxDistance = distance;
            closest = i;
        }
    }
    return closest;
}

void MorvendaSpline::AutoDetectIntersectionTerrainGaps(float detectionRadius) {
    if (KnotCount() < 2) return;
    const std::vector<MorvendaSpline*> splines = Scene::FindAll<MorvendaSpline>(Inactive::Include);
    for (int i = 0; i < KnotCount(); ++i) {
        const Vec3 position = Object().PointToWorld(knots[i].position);
        const bool meetsAnother = std::ranges::any_of(splines, [&](const MorvendaSpline* other) {
            // Only knots are compared, so another road's curve passing between its knots does not
            // count.
            return other != this && other->GetClosestKnotIndexWorld(position, detectionRadius) >= 0;
        });
        if (!meetsAnother) continue;
        // Knot i ends span i - 1 and starts span i; at either end of the road one of these is
        // null.
        for (MorvendaRoadSegment* segment : {GetSegment(i - 1), GetSegment(i)})
            if (segment) segment->skipTerrain = true;
    }
    Log::Info("[Spline] Auto-detected intersection terrain gaps for {}", Object().name);
}

void SetAutoTangents(std::span<MorvendaSplineKnot> knots) {
    if (knots.size() < 2) return;
    const size_t last = knots.size() - 1;
    for (size_t i = 1; i < last; ++i) {
        // The two handles are equal and opposite, so the direction does not break at the knot.
        // With knots at 0, 10 and 30 m on a line, the middle handles are 7.5 m, the first knot's
        // is 5 m and the last one's 10 m.
        knots[i].tangentOut = (knots[i + 1].position - knots[i - 1].position) * 0.25f;
        knots[i].tangentIn = -knots[i].tangentOut;
    }
    knots[0].tangentIn = knots[last].tangentOut = {};
    knots[0].tangentOut = (knots[1].position - knots[0].position) * 0.5f;
    knots[last].tangentIn = (knots[last - 1].position - knots[last].position) * 0.5f;
}

}  // namespace gravlin::Morvenda::RoadBuilder
