/*
 * Measures outlines and cuts them into triangles by clipping ears, both resting on the sign of
 * Turn, which is positive for a left turn with y up.
 */
#include "platform/core/polygon.h"

#include <numeric>

namespace gravlin {
namespace {

float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

float SignedArea(const std::vector<Vec2>& outline) {
    float area = 0;
    for (size_t i = 1; i + 1 < outline.size(); ++i) area += Turn(outline[0], outline[i], outline[i + 1]);
    return area;
}

// Cuts off one corner at a time until two remain, so a square gives {3, 0, 1} and then {1, 2, 3}.
// A full round without a cut ends the loop, so a clockwise triangle gives an empty list.
std::vector<std::array<size_t, 3>> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<size_t, 3>> triangles;
    for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); ++at) {
        at %= left.size();
        const std::array ear{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        const bool coversCorner = std::ranges::any_of(left, [&](size_t other) {
            const Vec2 p = outline[other];
            // Compares positions, not indices, so a repeated point does not block its own ear.
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        });
        if (Turn(a, b, c) < 0 || coversCorner) {
            ++misses;
            continue;
        }
        triangles.push_back(ear);
        left.erase(left.begin() + static_cast<ptrdiff_t>(at));
        misses = 0;
    }
    return triangles;
}

}  // namespace gravlin
