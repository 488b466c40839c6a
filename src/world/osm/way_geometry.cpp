/*
 * Thins and levels a way's line using plain passes over a list of knots. The two thinning
 * functions return a new list and compare against the last point kept, not the last point read,
 * while the smoothing one changes heights in place.
 */
#include "world/osm/way_geometry.h"

namespace gravlin::Morvenda::OSM {

Knots SimplifyPolyline(const Knots& points, float tolerance) {
    if (tolerance <= 0 || points.size() < 3) return points;
    Knots kept{points.front()};
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const Vec3 chord = points[i + 1].position - kept.back().position;
        // The projection below divides by the chord's squared length, so a chord under 1 cm is
        // passed over first.
        if (LengthSquared(chord) < 0.0001f) continue;
        const Vec3 offset = points[i].position - kept.back().position;
        const Vec3 aside = offset - chord * (Dot(offset, chord) / LengthSquared(chord));
        if (LengthSquared(aside) > tolerance * tolerance) kept.push_back(points[i]);
    }
    kept.push_back(points.back());
    return kept;
}

Knots RemoveCloseNodes(const Knots& points, float minDistance) {
    if (minDistance <= 0 || points.size() < 3) return points;
    Knots kept;
    for (const auto& point : points)
        if (kept.empty() || Distance(point.position, kept.back().position) >= minDistance) kept.push_back(point);
    if (kept.size() == 1) kept.push_back(points.back());
    return kept;
}

void SmoothElevations(Knots& knots, int windowRadius) {
    const int count = static_cast<int>(knots.size());
    if (windowRadius <= 0 || count < 3) return;
    // Means are read from this copy, or heights already smoothed would leak into later ones.
    const Knots before = knots;
    for (int i = 0; i < count; ++i) {
        // The window shrinks at the ends: with a radius of 2, knot 0 averages three knots.
        const int first = std::max(i - windowRadius, 0), last = std::min(i + windowRadius, count - 1);
        float sum = 0;
        for (int j = first; j <= last; ++j) sum += before[j].position.y;
        knots[i].position.y = sum / (last - first + 1);
    }
}

}  // namespace gravlin::Morvenda::OSM
