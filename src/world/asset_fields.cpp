/*
 * Builds smooth curves from the points in a profile file.
 */
#include "world/asset_fields.h"

namespace gravlin::Morvenda {

void AddSmoothKeys(Curve& curve, const std::vector<Vec2>& timesAndValues) {
    auto& keys = curve.keys;
    const size_t first = keys.size();
    for (const Vec2& point : timesAndValues) keys.push_back({.time = point.x, .value = point.y});
    // A second pass, because a slope needs the key after it. Older keys keep their tangents.
    for (size_t i = first; i < keys.size(); ++i) {
        const Curve::Key& before = keys[i > 0 ? i - 1 : i];
        const Curve::Key& after = keys[std::min(i + 1, keys.size() - 1)];
        // Keys (0, 0), (1, 2), (4, 6) give the middle one 6 / 4 = 1.5. An end key stands in for
        // its missing neighbour, so the first gets 2 / 1 = 2. Equal times give 0 instead of a
        // division by zero.
        const float slope = after.time > before.time ? (after.value - before.value) / (after.time - before.time) : 0;
        keys[i].inTangent = keys[i].outTangent = slope;
    }
}

void ReadCurve(JsonFields& json, std::string_view key, Curve& curve) {
    // Without the key the curve keeps what it had; with it, the old keys are replaced.
    if (!json.Has(key)) return;
    std::vector<Vec2> points;
    json(key, points);
    if (!std::ranges::is_sorted(points, {}, &Vec2::x)) json.Reject(key, "is not in time order");
    curve = {};
    AddSmoothKeys(curve, points);
}

}  // namespace gravlin::Morvenda
