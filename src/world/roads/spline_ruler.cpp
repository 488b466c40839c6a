/*
 * Converts between a spline's parameter and metres along it, and cuts lengths into steps for the
 * mesh builders. The ruler adds up the span lengths once, and both conversions then work from
 * those two tables, treating distance as linear within a span.
 */
#include "world/roads/spline_ruler.h"

namespace gravlin::Morvenda::RoadBuilder {

CrossSection CrossSection::At(const MorvendaSpline& spline, const RoadProfileSO* profile, float t) {
    const Quat rotation = spline.EvaluateRotation(t);
    return {spline.EvaluatePosition(t), rotation, rotation * kRight, rotation * kUp,
            spline.EvaluateHalfWidth(t, profile)};
}

// Keeps a reference, so the spline must outlive the ruler, and later edits to it are not measured.
// Spans of 10, 20 and 5 m start at 0, 10 and 30.
SplineRuler::SplineRuler(const MorvendaSpline& spline) : spline(spline) {
    float distance = 0;
    for (int span = 0; span < spline.SegmentCount(); ++span) {
        spanStarts.push_back(distance);
        distance += spanLengths.emplace_back(spline.ApproximateSegmentLength(span));
    }
}

float SplineRuler::DistanceAt(float t) const {
    const auto [span, along] = spline.Locate(t);
    return spanStarts[span] + along * spanLengths[span];
}

float SplineRuler::ParameterAt(float distance) const {
    // The search skips the first start, so a distance below 0 still falls in span 0.
    const size_t span = std::upper_bound(spanStarts.begin() + 1, spanStarts.end(), distance) - spanStarts.begin() - 1;
    // Each span takes an equal share of the parameter, whatever its length. With starts 0, 10 and
    // 30, a distance of 20 is halfway along span 1: (1 + 0.5) / 3 = 0.5.
    return (span + Progress(0, spanLengths[span], distance - spanStarts[span])) / spanStarts.size();
}

int StepsAlong(float length, float stepLength, int fewest) {
    constexpr float kMostSteps = 100'000;
    // A road that measures a hair over a whole number of steps does not get one more.
    constexpr float kRoundingSlack = 1e-4f;
    const float steps = std::ceil(length / stepLength - kRoundingSlack);
    // Compared and capped as a float, because converting an infinite or huge value to int is
    // undefined. NaN fails the comparison and gives `fewest`.
    return steps > fewest ? static_cast<int>(std::min(steps, kMostSteps)) : fewest;
}

}  // namespace gravlin::Morvenda::RoadBuilder
