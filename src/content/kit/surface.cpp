/*
 * Builds smooth-shaded skins over rings of points, and the flat outlines that such rings can be
 * made from. LoftSurface gathers the points and joins neighbouring rings with faces, then fills
 * the ends, turns the whole skin the wanted way and lastly shades it. Skin holds the shared points
 * and faces for the length of one call; the result is loose triangles that carry their own
 * normals.
 */
#include "content/kit/surface.h"

#include <numeric>

namespace gravlin::kit {
namespace {

struct Face {
    std::array<size_t, 3> corners;
    Vec3 normal;
};

struct Skin {
    std::vector<Vec3> points;
    std::vector<Face> faces;

    void AddFace(size_t a, size_t b, size_t c) {
        const Vec3 area = Cross(points[b] - points[a], points[c] - points[a]);
        // Drops triangles with practically no area, such as those where a ring shrinks to a point.
        // Normalizing their zero cross product would give a normal that is not a number.
        if (LengthSquared(area) > 1e-16f) faces.push_back({{a, b, c}, glm::normalize(area)});
    }

    // Sums signed volumes of the tetrahedra between each face and the mean of the points. The sign
    // tells which way the faces look on the whole, so the rings may run in either direction.
    bool FacesOutward() const {
        const Vec3 middle = std::accumulate(points.begin(), points.end(), Vec3{}) / static_cast<float>(points.size());
        float volume = 0;
        for (const Face& face : faces) {
            const auto [a, b, c] = face.corners;
            volume += Dot(points[a] - middle, Cross(points[b] - points[a], points[c] - points[a]));
        }
        return volume >= 0;
    }

    // Winding and normal must turn together, or the shading would disagree with the visible side.
    void Flip() {
        for (Face& face : faces) {
            std::swap(face.corners[1], face.corners[2]);
            face.normal = -face.normal;
        }
    }

    // Works in two passes: first each point collects the normals of its faces, weighted by the
    // face's angle there, then each corner sums those within the crease. Points are matched by
    // index, so two points at one place do not smooth into each other.
    Surface Shade(float creaseAngle) const {
        struct Share {
            Vec3 normal;
            float angle;
        };
        std::vector<std::vector<Share>> around(points.size());
        for (const Face& face : faces) {
            for (int i = 0; i < 3; ++i) {
                const Vec3 corner = points[face.corners[i]];
                const Vec3 next = glm::normalize(points[face.corners[(i + 1) % 3]] - corner);
                const Vec3 last = glm::normalize(points[face.corners[(i + 2) % 3]] - corner);
                // Rounding can push the dot product just past 1, where acos has no value, hence
                // the clamp.
                around[face.corners[i]].push_back({face.normal, std::acos(Clamp(Dot(next, last), -1, 1))});
            }
        }

        // A smaller angle has a larger cosine: at 60 degrees, faces blend when their dot product
        // is above 0.5.
        const float leastDot = std::cos(Radians(creaseAngle));
        Surface surface;
        for (const Face& face : faces) {
            Triangle& triangle = surface.emplace_back();
            for (int i = 0; i < 3; ++i) {
                // A trace of the face's own normal keeps the sum from being zero. At a crease
                // angle of 0 even the face's own share fails the strict test, and this alone gives
                // flat shading.
                Vec3 normal = face.normal * 1e-4f;
                for (const Share& share : around[face.corners[i]])
                    if (Dot(share.normal, face.normal) > leastDot) normal += share.normal * share.angle;
                triangle[i] = {points[face.corners[i]], glm::normalize(normal)};
            }
        }
        return surface;
    }
};

}  // namespace

Surface LoftSurface(const std::vector<Ring>& rings, float creaseAngle, LoftStyle style) {
    if (rings.size() < 2 || rings.front().size() < 2) return {};
    // The first ring sets the count. A shorter ring makes at() throw, and extra points in a longer
    // one are ignored.
    const size_t count = rings.front().size();
    Skin skin;
    for (const Ring& ring : rings)
        for (size_t i = 0; i < count; ++i) skin.points.push_back(ring.at(i));

    // Index of the last ring's first point: 3 rings of 8 points give 24 - 8 = 16.
    const size_t lastRing = skin.points.size() - count;
    for (size_t ring = 0; ring < lastRing; ring += count) {
        for (size_t i = 0; i < (style.closed ? count : count - 1); ++i) {
            const size_t a = ring + i, b = ring + (i + 1) % count;
            skin.AddFace(a, b, b + count);
            skin.AddFace(a, b + count, a + count);
        }
    }
    // Each end is a fan from its ring's first point. The two fans run in opposite orders so that
    // both agree with the walls.
    for (size_t i = 1; style.closed && style.capped && i + 1 < count; ++i) {
        skin.AddFace(0, i + 1, i);
        skin.AddFace(lastRing, lastRing + i, lastRing + i + 1);
    }
    if (skin.FacesOutward() == style.inward) skin.Flip();
    return skin.Shade(creaseAngle);
}

std::vector<Vec2> RoundCorners(const std::vector<Vec2>& outline, float reach, int steps) {
    if (reach <= 0) return outline;
    std::vector<Vec2> rounded;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 corner = outline[i];
        const auto toward = [&](Vec2 other) {
            // Cutting at most 0.48 of a side keeps neighbouring curves apart: on a 1 m side with a
            // reach of 0.6, each takes 0.48 and 0.04 remains.
            return corner + Normalized(other - corner) * std::min(reach, Distance(corner, other) * 0.48f);
        };
        const Vec2 from = toward(outline[(i + outline.size() - 1) % outline.size()]);
        const Vec2 to = toward(outline[(i + 1) % outline.size()]);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // A quadratic curve that the corner pulls on without being touched. It adds steps + 1
            // points for each corner, so a rectangle with 3 steps becomes 16 points; steps must be
            // at least 1.
            rounded.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
        }
    }
    return rounded;
}

std::vector<Vec2> Ellipse(Vec2 centre, Vec2 radii, int sides) {
    std::vector<Vec2> outline;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * kPi * i / sides;
        outline.push_back(centre + radii * Vec2{std::cos(angle), std::sin(angle)});
    }
    return outline;
}

std::vector<Vec2> Rectangle(Vec2 centre, Vec2 size) {
    const Vec2 low = centre - size * 0.5f, high = centre + size * 0.5f;
    // Runs the same way round as Ellipse, and likewise does not repeat its first point.
    return {low, {high.x, low.y}, high, {low.x, high.y}};
}

}  // namespace gravlin::kit
