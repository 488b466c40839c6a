/*
 * Fills polygons with smooth edges by adding up how much of each pixel they cover. Polygon maps
 * the corners to pixels, cuts every pixel row into sample lines, and lets FindCrossings and
 * AddEdge record where coverage starts and stops; a running sum along the row then gives the
 * weight for Blend. Boxes and discs are polygons too.
 */
#include "content/events/print.h"

namespace gravlin {
namespace {

constexpr int kLinesPerPixel = 4;

/// Where a horizontal line enters and leaves the polygon, from the left.
void FindCrossings(const std::vector<Vec2>& corners, float y, std::vector<float>& crossings) {
    crossings.clear();
    Vec2 from = corners.back();
    for (const Vec2& to : corners) {
        // The one-sided comparison counts a corner lying exactly on the line once and skips level
        // edges, so crossings come in pairs.
        if ((from.y <= y) != (to.y <= y)) crossings.push_back(Lerp(from.x, to.x, Progress(from.y, to.y, y)));
        from = to;
    }
    std::ranges::sort(crossings);
}

/// `steps` holds the change of coverage from each pixel to the next.
void AddEdge(std::vector<float>& steps, float x, float amount) {
    const int pixel = static_cast<int>(x);
    steps[pixel] += amount * (pixel + 1 - x);
    steps[pixel + 1] += amount * (x - pixel);
}

void Blend(Color32& pixel, Color32 ink, int weight) {
    // A weight of 256 gives the ink exactly, 128 the middle.
    const auto mix = [weight](int from, int to) { return static_cast<uint8_t>(from + ((to - from) * weight >> 8)); };
    pixel = {mix(pixel.r, ink.r), mix(pixel.g, ink.g), mix(pixel.b, ink.b)};
}

}  // namespace

void Print::Polygon(const std::vector<Vec2>& corners, Color ink) const {
    std::vector<Vec2> points;
    Area extent{Vec2{INFINITY}, Vec2{-INFINITY}};
    for (const Vec2& corner : corners) {
        const Vec2 point = points.emplace_back(toPixels.Apply(corner));
        extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
    }
    extent = extent.Intersection({{0, 0}, Vec2(image.width, image.height)});
    if (extent.IsEmpty()) return;

    const Color32 solid = ink;
    const glm::ivec2 first = extent.min, last = glm::ceil(extent.max);
    // Two spare entries, because an edge at x = width writes to width and width + 1.
    std::vector<float> crossings, steps(image.width + 2);
    for (int y = first.y; y < last.y; ++y) {
        for (int line = 0; line < kLinesPerPixel; ++line) {
            FindCrossings(points, y + (line + 0.5f) / kLinesPerPixel, crossings);
            // Crossings outside the extent are clamped, not dropped, so a shape that starts left
            // of the image still fills from its first column. Even crossings enter the shape, odd
            // ones leave it.
            for (size_t i = 0; i < crossings.size(); ++i)
                AddEdge(steps, Clamp(crossings[i], extent.min.x, extent.max.x), i % 2 ? -1 : 1);
        }
        float covered = 0;
        for (int x = first.x; x < last.x; ++x) {
            covered += steps[x];
            // Four covered lines of opaque ink make 4 * 64 = 256; at an alpha of 0.11 they make
            // 28.
            const int weight = static_cast<int>(covered * ink.a * (256 / kLinesPerPixel) + 0.5f);
            if (weight > 0) Blend(image.At(x, y), solid, weight);
        }
        std::fill(steps.begin() + first.x, steps.begin() + last.x + 2, 0.f);
    }
}

void Print::Disc(Vec2 center, float radius, Color ink) const {
    // Larger discs get more sides: a radius of 26 gives 12 + 8 = 20.
    const int sides = 12 + static_cast<int>(radius / 3);
    std::vector<Vec2> corners;
    for (int i = 0; i < sides; ++i)
        corners.push_back(center + radius * Vec2{std::cos(2 * kPi * i / sides), std::sin(2 * kPi * i / sides)});
    Polygon(corners, ink);
}

}  // namespace gravlin
