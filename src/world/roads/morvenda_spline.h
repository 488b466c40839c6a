#pragma once

#include <span>
#include <vector>

#include "platform/scene/component.h"
#include "world/roads/morvenda_road_segment.h"
#include "world/roads/morvenda_spline_knot.h"

namespace gravlin::Morvenda::RoadBuilder {

/// A road's centre line: knots joined by cubic Bezier spans, each with its own settings.
///
/// The parameter t runs from 0 to 1 and gives every span an equal share, whatever its length. Results are in the
/// object's own space. With fewer than two knots the spline is just its object's world pose.
class MorvendaSpline : public Component {
public:
    /// A span, and how far along it (0..1) a point lies.
    struct Place {
        int span = 0;
        float along = 0;
    };

    int KnotCount() const { return static_cast<int>(knots.size()); }
    int SegmentCount() const { return static_cast<int>(segments.size()); }
    std::span<MorvendaSplineKnot> GetKnots() { return knots; }
    std::span<const MorvendaSplineKnot> GetKnots() const { return knots; }
    std::span<MorvendaRoadSegment> GetSegments() { return segments; }
    std::span<const MorvendaRoadSegment> GetSegments() const { return segments; }
    /// An index that does not exist gives none, or is ignored.
    MorvendaSplineKnot* GetKnot(int index);
    MorvendaRoadSegment* GetSegment(int index);
    void SetKnot(int index, const MorvendaSplineKnot& knot);
    void SetSegment(int index, const MorvendaRoadSegment& segment);
    /// Spans that remain keep their settings.
    void SetKnots(std::vector<MorvendaSplineKnot> newKnots);
    void AddKnot(Vec3 worldPosition, bool autoTangents);
    void RecalculateAllAutoTangents();

    /// Cached: it may lag a knot that was changed in place by ten frames.
    float Length() const;
    float ApproximateSegmentLength(int span) const;
    /// Measures every span up to t. To ask many times, use a `SplineRuler`.
    float GetDistanceAtT(float t) const;

    float ParameterOfKnot(int index) const { return segments.empty() ? 0 : float(index) / SegmentCount(); }
    /// Needs two knots.
    Place Locate(float t) const;
    Vec3 EvaluatePosition(float t) const;
    /// Zero where the curve stands still, as it does on a knot without handles.
    Vec3 EvaluateTangent(float t) const;
    Quat EvaluateRotation(float t) const;
    float EvaluateRoll(float t) const;
    float EvaluateHalfWidth(float t, const RoadProfileSO* profile) const;
    int EvaluateLaneCount(float t, const RoadProfileSO* profile) const;

    /// -1 when no knot is closer than `maxDistance`.
    int GetClosestKnotIndexWorld(Vec3 worldPosition, float maxDistance) const;
    /// Leaves no terrain beside the spans that end near a knot of any other spline.
    void AutoDetectIntersectionTerrainGaps(float detectionRadius);

private:
    void SyncSegmentsToKnots();
    void InvalidateLengthCache() { cachedLength = -1; }
    void RecalculateAutoTangentsForNewKnot(MorvendaSplineKnot& newKnot);

    std::vector<MorvendaSplineKnot> knots;
    std::vector<MorvendaRoadSegment> segments;  ///< one for each span
    mutable float cachedLength = -1;            ///< m; negative when unknown
    mutable int64_t lengthCacheFrame = -1;
};

/// Gives each knot handles that point along the line between its neighbours.
void SetAutoTangents(std::span<MorvendaSplineKnot> knots);

}  // namespace gravlin::Morvenda::RoadBuilder
