/*
 * Draws a mesh into an image on the CPU. Project turns the vertices to the view and fits them to
 * the picture; Thumbnail then fills each front-facing triangle over a shaded background, with a
 * depth for each pixel deciding which surface shows.
 */
#include "content/kit/thumbnail.h"

#include "content/kit/patterns.h"
#include "platform/render/mesh.h"

namespace gravlin::kit {
namespace {

constexpr float kFill = 0.86f;  ///< share of the picture that the mesh spans
constexpr Vec3 kViewDirection{-0.55f, -0.42f, -0.72f};
constexpr Vec3 kTowardLight{0.2f, 0.8f, 0.56f};
constexpr Color kGroundTop = Color::Hex(0xD5D9E0), kGroundBottom = Color::Hex(0x9097A3);

/// Pixels across and down, and depth.
std::vector<Vec3> Project(const Mesh& mesh, int size) {
    const Quat toView = Inverse(Facing(kViewDirection));
    std::vector<Vec3> points;
    Bounds bounds;
    for (const Vec3& position : mesh.positions) bounds.Include(points.emplace_back(toView * position));
    // The larger side sets the scale, so proportions hold: at size 100 the mesh spans 86 pixels,
    // from 7 to 93. That margin is also why the fill loops need no clipping.
    const float scale = kFill * size / std::max(bounds.Size().x, bounds.Size().y);
    // Image rows run downwards, so y is negated. Depth keeps its own scale, as it is only
    // compared.
    for (Vec3& point : points) point = (point - bounds.Centre()) * Vec3{scale, -scale, 1} + Vec3{Vec2{size / 2.0f}, 0};
    return points;
}

float Area(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

Image Thumbnail(const Mesh& mesh, int size) {
    Image image = patterns::Painted(size, [](float, float v) { return Lerp(kGroundTop, kGroundBottom, v); });
    std::vector<float> nearest(image.pixels.size(), INFINITY);
    const std::vector<Vec3> points = Project(mesh, size);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const uint32_t first = mesh.indices[i];
        const Vec3 a = points[first], b = points[mesh.indices[i + 1]], c = points[mesh.indices[i + 2]];
        const float area = Area(a, b, c);
        // Drops triangles that face away or are seen edge-on, which also keeps the division by
        // area below from meeting zero.
        if (area <= 0) continue;

        // One flat colour for each triangle, taken from its first vertex.
        const Color color = Color(mesh.colors[first]).Shaded(0.85f + 0.35f * Dot(mesh.normals[first], kTowardLight));
        const glm::ivec2 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 pixel{x + 0.5f, y + 0.5f};
                // The shares of the three corners, which add up to 1; a negative one means that
                // the pixel lies outside the triangle.
                const Vec3 weights = Vec3{Area(pixel, b, c), Area(a, pixel, c), Area(a, b, pixel)} / area;
                const float depth = Dot(weights, {a.z, b.z, c.z});
                if (std::min({weights.x, weights.y, weights.z}) < 0 || depth >= nearest[y * size + x]) continue;
                nearest[y * size + x] = depth;
                image.At(x, y) = color;
            }
        }
    }
    return image;
}

}  // namespace gravlin::kit
