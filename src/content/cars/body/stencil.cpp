/*
 * Cuts triangle surfaces along a convex outline seen from one direction. The constructor turns the
 * outline into half-planes in the view's two coordinates; a point is inside when its depth is zero
 * or more for all of them. Trace, Punch and Drill take one triangle after another through Clip:
 * Within keeps the part inside, AddWithout the part outside. Depths are measured in 2D but cuts
 * are made on the 3D vertices, so each piece stays in the plane of its triangle.
 */
#include "content/cars/body/stencil.h"

namespace gravlin {
namespace {

/// A face at a flatter angle than this to the view would smear a panel along the car.
constexpr float kLeastFacing = 0.17f;

Vec3 Toward(View view) {
    const std::array directions{kForward, -kForward, kRight, kUp};
    return directions[static_cast<size_t>(view)];
}

Vec2 Project(View view, Vec3 point) {
    if (view == View::Top) return {point.x, point.z};
    return {view == View::Side ? point.z : point.x, point.y};
}

Vec2 LeftNormal(Vec2 from, Vec2 to) {
    return Normalized(Vec2{from.y - to.y, to.x - from.x});
}

Vec2 Between(Vec2 a, Vec2 b, float t) {
    return Lerp(a, b, t);
}

kit::Vertex Between(const kit::Vertex& a, const kit::Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.normal, b.normal, t)};
}

/// The part of a convex polygon where `depthOf` is not below zero.
template <class Corner>
std::vector<Corner> Clip(const std::vector<Corner>& polygon, const auto& depthOf) {
    std::vector<Corner> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner &here = polygon[i], &next = polygon[(i + 1) % polygon.size()];
        const float depth = depthOf(here), nextDepth = depthOf(next);
        if (depth >= 0) kept.push_back(here);
        // Depths of 3 and -1 put the cut at t = 3/4. A corner right on the line has depth zero and
        // is kept by the test above; the strict sign here stops it from being added twice.
        if (depth * nextDepth < 0) kept.push_back(Between(here, next, depth / (depth - nextDepth)));
    }
    return kept;
}

void AddFan(const std::vector<kit::Vertex>& polygon, kit::Surface& surface) {
    for (size_t i = 1; i + 1 < polygon.size(); ++i) surface.push_back({polygon[0], polygon[i], polygon[i + 1]});
}

}  // namespace

Outline LeftOf(const Outline& outline, Vec2 from, Vec2 to) {
    return Clip(outline, [&](Vec2 point) { return glm::dot(point - from, LeftNormal(from, to)); });
}

Outline ConvexHull(Outline points) {
    constexpr float kStraight = 0.002f;  ///< m off a line at which a point is no corner
    std::ranges::sort(points, {}, [](Vec2 point) { return std::pair{point.x, point.y}; });
    Outline hull;
    // The first pass goes along the lower side by rising x, the second back along the upper side.
    for (int half = 0; half < 2 && !points.empty(); ++half) {
        const size_t start = hull.size();
        for (const Vec2& point : points) {
            // The last corner goes if it is left of the line from its predecessor to the new
            // point, or under 2 mm to the right. `start` protects the corners of the first half.
            while (hull.size() >= start + 2 &&
                   glm::dot(hull.back() - point, LeftNormal(hull.end()[-2], point)) > -kStraight)
                hull.pop_back();
            hull.push_back(point);
        }
        // Each half ends where the other begins. A single point is dropped by both, so its hull is
        // empty.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

Stencil::Stencil(View view, const Outline& outline, float margin) : view(view) {
    // Left of an edge is inside only if the outline runs anticlockwise; the sign turns the normals
    // round for a clockwise one.
    const float winding = Sign(SignedArea(outline));
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 inward = LeftNormal(outline[i], outline[(i + 1) % outline.size()]) * winding;
        // With inward (1, 0), an edge at x = 2 and a margin of 0.1, the offset is -1.9, so the
        // inside starts at x = 1.9.
        if (inward != Vec2{}) edges.push_back({inward, margin - glm::dot(inward, outline[i])});
    }
}

kit::Surface Stencil::Trace(const kit::Surface& surface, float lift) const {
    kit::Surface traced;
    for (const kit::Triangle& triangle : surface) {
        if (!Faces(triangle)) continue;
        Polygon piece = Within(triangle);
        // Half the lift goes along the normal and half toward the view, which makes the full lift
        // where a unit normal points straight at the view.
        for (kit::Vertex& corner : piece) corner.position += (corner.normal + Toward(view)) * (lift / 2);
        AddFan(piece, traced);
    }
    return traced;
}

kit::Surface Stencil::Punch(const kit::Surface& surface) const {
    kit::Surface left;
    for (const kit::Triangle& triangle : surface)
        Faces(triangle) ? AddWithout(triangle, left) : left.push_back(triangle);
    return left;
}

kit::Surface Stencil::Drill(const kit::Surface& surface) const {
    kit::Surface left;
    for (const kit::Triangle& triangle : surface) AddWithout(triangle, left);
    return left;
}

bool Stencil::Faces(const kit::Triangle& triangle) const {
    const Vec3 area = Cross(triangle[1].position - triangle[0].position, triangle[2].position - triangle[0].position);
    // Both sides scale with the triangle's area, so nothing is divided, and a triangle without
    // area gives 0 > 0 and does not face.
    return Dot(area, Toward(view)) > kLeastFacing * Length(area);
}

Stencil::Polygon Stencil::Keep(const Polygon& polygon, Edge edge) const {
    return Clip(polygon, [&](const kit::Vertex& corner) {
        return glm::dot(Project(view, corner.position), edge.inward) + edge.offset;
    });
}

Stencil::Polygon Stencil::Within(const kit::Triangle& triangle) const {
    // Without this, a stencil with no edges would keep whole triangles. As it is, Trace gives
    // nothing and Punch and Drill change nothing.
    if (edges.size() < 3) return {};
    Polygon piece(triangle.begin(), triangle.end());
    for (size_t i = 0; i < edges.size() && !piece.empty(); ++i) piece = Keep(piece, edges[i]);
    return piece;
}

void Stencil::AddWithout(const kit::Triangle& triangle, kit::Surface& surface) const {
    // A triangle that the stencil misses or merely touches stays in one piece instead of being
    // split along the edges.
    if (Within(triangle).size() < 3) return surface.push_back(triangle);
    Polygon rest(triangle.begin(), triangle.end());
    for (const Edge& edge : edges) {
        // Adds what lies outside this edge, then goes on with what lies inside, so the pieces do
        // not overlap. What remains after the last edge is the hole, and is dropped.
        AddFan(Keep(rest, {-edge.inward, -edge.offset}), surface);
        rest = Keep(rest, edge);
    }
}

}  // namespace gravlin
