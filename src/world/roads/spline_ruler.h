#pragma once

#include "world/roads/morvenda_spline.h"

namespace gravlin::Morvenda::RoadBuilder {

/// The road's frame at one point of its centre line, in the spline object's own space.
struct CrossSection {
    Vec3 centre;
    Quat rotation;
    Vec3 right;
    Vec3 up;
    float halfWidth = 0;  ///< m

    static CrossSection At(const MorvendaSpline& spline, const RoadProfileSO* profile, float t);

    /// The point on the road's plane `offset` metres right of the centre line.
    Vec3 Across(float offset) const { return centre + right * offset; }
};

/// Measures a spline of two or more knots once, so that a builder's work grows only in step with the road.
class SplineRuler {
public:
    explicit SplineRuler(const MorvendaSpline& spline);

    /// What `MorvendaSpline::GetDistanceAtT` gives.
    float DistanceAt(float t) const;
    /// Its inverse.
    float ParameterAt(float distance) const;

private:
    const MorvendaSpline& spline;
    std::vector<float> spanStarts;   ///< m
    std::vector<float> spanLengths;  ///< m
};

/// How many steps of at most `stepLength` cover `length`: at least `fewest`, and never an absurd number.
int StepsAlong(float length, float stepLength, int fewest);

}  // namespace gravlin::Morvenda::RoadBuilder
