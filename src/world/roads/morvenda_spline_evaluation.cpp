/*
 * Evaluates the curve and what varies along it. Most queries turn t into a span and a fraction
 * through `Locate`, then blend the two knots of that span; a spline without spans answers early,
 * because `Locate` needs at least one. Lengths are sums of short chords, and `Length` keeps the
 * total for some frames.
 */
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "world/roads/morvenda_spline.h"

namespace gravlin::Morvenda::RoadBuilder {
namespace {

constexpr int kChordsPerSpan = 10;
constexpr int kLengthCacheFrames = 10;

Vec3 EvaluateBezierPosition(const MorvendaSplineKnot& from, const MorvendaSplineKnot& to, float s) {
    const float r = 1 - s;
    const Vec3 chord = to.position - from.position;
    // Summed as offsets from the first knot, so that a level road stays exactly level far from the origin.
    return from.position +
           (3 * r * r * s * from.tangentOut + 3 * r * s * s * (chord + to.tangentIn) + s * s * s * chord);
}

// The derivative by s of the position above, not normalised. The last term is subtracted because
// `tangentIn` points back from the end knot.
Vec3 EvaluateBezierTangent(const MorvendaSplineKnot& from, const MorvendaSplineKnot& to, float s) {
    const float r = 1 - s;
    const Vec3 betweenHandles = to.position - from.position + to.tangentIn - from.tangentOut;
    return 3 * r * r * from.tangentOut + 6 * r * s * betweenHandles - 3 * s * s * to.tangentIn;
}

}  // namespace

MorvendaSpline::Place MorvendaSpline::Locate(float t) const {
    const float spans = Clamp01(t) * SegmentCount();
    // With four spans, t = 0.6 gives 2.4, so span 2 at 0.4. At t = 1 the floor would be 4, one
    // past the end; the clamp makes it span 3, at 1.
    const int span = std::clamp(FloorToInt(spans), 0, SegmentCount() - 1);
    return {span, Clamp01(spans - span)};
}

Vec3 MorvendaSpline::EvaluatePosition(float t) const {
    if (segments.empty()) return Object().Position();
    const auto [span, along] = Locate(t);
    return EvaluateBezierPosition(knots[span], knots[span + 1], along);
}

Vec3 MorvendaSpline::EvaluateTangent(float t) const {
    if (segments.empty()) return Object().Forward();
    const auto [span, along] = Locate(t);
    return Normalized(EvaluateBezierTangent(knots[span], knots[span + 1], along));
}

float MorvendaSpline::EvaluateRoll(float t) const {
    if (segments.empty()) return 0;
    const auto [span, along] = Locate(t);
    return Lerp(knots[span].roll, knots[span + 1].roll, along);
}

Quat MorvendaSpline::EvaluateRotation(float t) const {
    const Vec3 tangent = EvaluateTangent(t);
    // The tangent has unit length or is zero, and a zero one gives no direction to face.
    if (LengthSquared(tangent) < 1e-4f) return Object().Rotation();
    Vec3 side = Cross(tangent, kUp);
    // Within about 2 degrees of vertical the cross product with up nearly vanishes, so another
    // axis supplies the side.
    if (LengthSquared(side) < 0.001f) side = Cross(tangent, kForward);
    const Vec3 up = Normalized(Cross(Normalized(side), tangent));
    const float roll = EvaluateRoll(t);
    // The roll turns the up vector about the tangent, so banking leaves the direction of travel
    // unchanged.
    return Facing(tangent, roll == 0 ? up : AxisRotation(tangent, roll) * up);
}

float MorvendaSpline::EvaluateHalfWidth(float t, const RoadProfileSO* profile) const {
    if (segments.empty() || !profile) return ProfileOrBare(profile).roadWidth * 0.5f;
    const auto [span, along] = Locate(t);
    // The knots' widths blend, but the span's multiplier does not, so the width can jump at a
    // knot. Halfway between half widths of 4 and 6 m, a multiplier of 1.5 gives 7.5 m.
    return segments[span].ResolveWidthMultiplier() *
           Lerp(knots[span].ResolveHalfWidth(profile), knots[span + 1].ResolveHalfWidth(profile), along);
}

int MorvendaSpline::EvaluateLaneCount(float t, const RoadProfileSO* profile) const {
    if (segments.empty() || !profile) return ProfileOrBare(profile).laneCount;
    const auto [span, along] = Locate(t);
    // The span's override beats both knots and holds for its whole length. Otherwise the count is
    // rounded from the blend: halfway from 2 lanes to 4 it is 3.
    if (segments[span].laneCountOverride > 0) return segments[span].laneCountOverride;
    return RoundToInt(Lerp(knots[span].ResolveLaneCount(profile), knots[span + 1].ResolveLaneCount(profile), along));
}

// Adds up straight chords between points on the curve, so a bend measures slightly short.
float MorvendaSpline::ApproximateSegmentLength(int span) const {
    if (span < 0 || span >= SegmentCount()) return 0;
    float length = 0;
    Vec3 previous = knots[span].position;
    for (int chord = 1; chord <= kChordsPerSpan; ++chord) {
        const Vec3 point = EvaluateBezierPosition(knots[span], knots[span + 1], float(chord) / kChordsPerSpan);
        length += Distance(previous, point);
        previous = point;
    }
    return length;
}

float MorvendaSpline::GetDistanceAtT(float t) const {
    if (segments.empty()) return 0;
    const auto [span, along] = Locate(t);
    float distance = 0;
    for (int before = 0; before < span; ++before) distance += ApproximateSegmentLength(before);
    // Within the last span, distance is taken as proportional to the parameter. With spans of 20
    // and 40 m, t = 0.75 lies halfway along the second, which gives 20 + 20 = 40 m.
    return distance + along * ApproximateSegmentLength(span);
}

float MorvendaSpline::Length() const {
    // A negative length forces a fresh measurement; otherwise the stored one serves until more
    // than ten frames have passed.
    if (cachedLength < 0 || Time::FrameCount() - lengthCacheFrame > kLengthCacheFrames) {
        cachedLength = GetDistanceAtT(1);
        lengthCacheFrame = Time::FrameCount();
    }
    return cachedLength;
}

}  // namespace gravlin::Morvenda::RoadBuilder
