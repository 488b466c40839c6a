/*
 * Finds the world bounds of boxes, spheres and triangle meshes, where a ray enters them, and
 * whether two of them overlap. Rays, and pairs other than two spheres, are brought into the space
 * of one shape, where a box is centred on the origin and lies along the axes. CastRay and Overlap
 * choose the test by kind, and meshes hand their triangles to the same tests through TriangleMesh.
 * Edge cuts count only in OutlineAcrossY; the other functions take the full box.
 */
#include "platform/physics/geometry/shape.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/geometry/triangle_mesh.h"

namespace gravlin {
namespace {

// A direction component or a squared length below this counts as zero.
constexpr float kTiny = 1e-8f;

Bounds BoundsOfBox(Vec3 center, Quat rotation, Vec3 halfSize) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Adds up how far each turned half side reaches along the world axes. A cube of half size 1
    // turned 45 degrees about y reaches 1.41 in x and z, and still 1 in y.
    const Vec3 reach = glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z;
    return {center - reach, center + reach};
}

std::optional<SurfaceHit> CastRayAtBox(Vec3 halfSize, Vec3 origin, Vec3 direction, float maxDistance) {
    // Starting at 0 leaves out faces behind the origin, so a ray that starts inside finds no entry
    // axis and does not hit. From x = -3 along +x at a half size of 1, the ray enters at 2 and
    // leaves at 4, and the normal is -x.
    float enter = 0;
    float leave = maxDistance;
    int entryAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < kTiny) {
            // A ray parallel to these two faces is either between them all the way or never.
            if (std::abs(origin[axis]) > halfSize[axis]) return std::nullopt;
            continue;
        }
        const float farFace = std::copysign(halfSize[axis], direction[axis]);
        const float toNearFace = (-farFace - origin[axis]) / direction[axis];
        if (toNearFace >= enter) {
            enter = toNearFace;
            entryAxis = axis;
        }
        leave = std::min(leave, (farFace - origin[axis]) / direction[axis]);
    }
    if (entryAxis < 0 || enter > leave) return std::nullopt;

    SurfaceHit hit{.distance = enter};
    hit.normal[entryAxis] = -std::copysign(1.0f, direction[entryAxis]);
    return hit;
}

std::optional<SurfaceHit> CastRayAtSphere(float radius, Vec3 origin, Vec3 direction, float maxDistance) {
    // Holds only for a direction of length 1. From x = -3 along +x at radius 1, the closest point
    // is 3 away and half the chord is 1, so the hit is at 2.
    const float toClosest = -Dot(origin, direction);
    const Vec3 closest = origin + direction * toClosest;
    const float halfChordSquared = radius * radius - Dot(closest, closest);
    // A ray that just grazes the sphere misses it.
    if (halfChordSquared <= 0) return std::nullopt;

    const float distance = toClosest - std::sqrt(halfChordSquared);
    // Negative when the sphere lies behind the origin or around it; neither is a hit.
    if (distance < 0 || distance > maxDistance) return std::nullopt;
    return SurfaceHit{distance, (origin + direction * distance) / radius};
}

// Half the box's extent along the axis, times the axis's length. Axes need not be normalized, as
// the distances compared with this grow by the same factor.
float ReachAlong(Vec3 halfSize, Vec3 axis) {
    return Dot(halfSize, glm::abs(axis));
}

/// The separating-axis test between a box at the origin and a convex shape, given the shape's edge directions and
/// face normals. `separates` tells whether an axis has a gap between the two.
template <class Separates>
bool HasSeparatingAxis(const glm::mat3& edges, std::initializer_list<Vec3> normals, Separates separates) {
    if (std::any_of(normals.begin(), normals.end(), separates)) return true;
    const glm::mat3 boxAxes(1);
    for (int i = 0; i < 3; ++i) {
        if (separates(boxAxes[i])) return true;
        for (int j = 0; j < 3; ++j) {
            const Vec3 axis = Cross(boxAxes[i], edges[j]);
            // Parallel edges give a cross product near zero, on which rounding alone could show a
            // gap.
            if (Dot(axis, axis) > kTiny && separates(axis)) return true;
        }
    }
    return false;
}

bool BoxTouchesBox(const Shape& a, const Shape& b) {
    const Vec3 offset = a.ToLocal(b.center);
    // The columns are b's axes as seen from a.
    const glm::mat3 axes = glm::mat3_cast(Inverse(a.rotation) * b.rotation);
    return !HasSeparatingAxis(axes, {axes[0], axes[1], axes[2]}, [&](Vec3 axis) {
        // `axis * axes` turns the axis into b's space. Two cubes of half size 0.5 that are 1.2
        // apart along x have a gap, as 1.2 is more than 0.5 + 0.5; at exactly 1 they touch.
        return std::abs(Dot(offset, axis)) > ReachAlong(a.halfSize, axis) + ReachAlong(b.halfSize, axis * axes);
    });
}

bool BoxTouchesTriangle(const Shape& box, const Triangle& triangle) {
    const Vec3 a = box.ToLocal(triangle[0]), b = box.ToLocal(triangle[1]), c = box.ToLocal(triangle[2]);
    return !HasSeparatingAxis({b - a, c - b, a - c}, {Cross(b - a, c - a)}, [&](Vec3 axis) {
        const auto [low, high] = std::minmax({Dot(a, axis), Dot(b, axis), Dot(c, axis)});
        // There is a gap when the whole triangle lies beyond the box on one side. At a reach of 1,
        // a triangle from 2 to 3 gives 2, and so does one from -3 to -2.
        return std::max(low, -high) > ReachAlong(box.halfSize, axis);
    });
}

bool SphereTouchesTriangle(const Shape& sphere, const Triangle& triangle) {
    const Vec3 normal = Cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
    const float radiusSquared = sphere.Radius() * sphere.Radius();
    // A triangle without area has no usable normal, so only its edges are tested, and the
    // normalizing at the end is never reached.
    bool isOverFace = Dot(normal, normal) > kTiny;
    for (size_t i = 0; i < 3; ++i) {
        const Vec3 edge = triangle[(i + 1) % 3] - triangle[i];
        const Vec3 toCenter = sphere.center - triangle[i];
        // The lower limit keeps an edge of no length from dividing by zero; it is then tested as a
        // point.
        const float along = Dot(toCenter, edge) / std::max(Dot(edge, edge), kTiny);
        const Vec3 fromEdge = toCenter - edge * std::clamp(along, 0.0f, 1.0f);
        if (Dot(fromEdge, fromEdge) <= radiusSquared) return true;
        // The centre must be on the inner side of all three edges. The normal follows the order of
        // the corners, so either winding works.
        isOverFace = isOverFace && Dot(Cross(edge, toCenter), normal) >= 0;
    }
    return isOverFace && std::abs(Dot(sphere.center - triangle[0], glm::normalize(normal))) <= sphere.Radius();
}

bool SphereTouches(const Shape& sphere, const Shape& other) {
    if (other.kind == Shape::Kind::Sphere) {
        return Distance(sphere.center, other.center) <= sphere.Radius() + other.Radius();
    }
    // Overlap has dealt with meshes before, so this is a box. Clamping gives its point nearest to
    // the centre: at half size 1, a centre at x = 3 is 2 away, and a centre inside is 0 away.
    const Vec3 local = other.ToLocal(sphere.center);
    return Distance(local, glm::clamp(local, -other.halfSize, other.halfSize)) <= sphere.Radius();
}

bool MeshTouches(const Shape& mesh, Shape convex) {
    // The copy of the convex shape is moved into the mesh's space, so that the triangles can be
    // tested as they are stored.
    convex.center = mesh.ToLocal(convex.center);
    convex.rotation = Inverse(mesh.rotation) * convex.rotation;
    const auto touches = convex.kind == Shape::Kind::Sphere ? SphereTouchesTriangle : BoxTouchesTriangle;
    return mesh.mesh->AnyTriangle(BoundsOf(convex),
                                  [&](const Triangle& triangle) { return touches(convex, triangle); });
}

}  // namespace

Bounds BoundsOf(const Shape& shape) {
    if (shape.kind == Shape::Kind::Sphere) return {shape.center - shape.halfSize, shape.center + shape.halfSize};
    if (shape.kind == Shape::Kind::Box) return BoundsOfBox(shape.center, shape.rotation, shape.halfSize);
    const Bounds local = shape.mesh->LocalBounds();
    // A mesh's bounds need not be centred on its origin, so their centre is turned along with it.
    return BoundsOfBox(shape.center + shape.rotation * local.Centre(), shape.rotation, local.Size() / 2.0f);
}

std::vector<Vec2> OutlineAcrossY(const Shape& box) {
    const Vec2 half{box.halfSize.x, box.halfSize.z};
    // At most the shorter half side, so that the cuts at both ends of a side meet in its middle at
    // the furthest: with half sides 2 and 1, a cut of 3 becomes 1.
    const float cut = std::min({box.edgeCut, half.x, half.y});
    std::vector<Vec2> outline;
    for (const Vec2& corner : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        if (cut <= 0) {
            outline.push_back(corner * half);
            continue;
        }
        outline.push_back(corner * (half - Vec2{cut, 0}));
        outline.push_back(corner * (half - Vec2{0, cut}));
    }
    return outline;
}

std::optional<SurfaceHit> CastRay(const Shape& shape, Vec3 origin, Vec3 direction, float maxDistance) {
    origin = shape.ToLocal(origin);
    // Only turned, not moved. Its length stays the same, so the distance found holds in the world
    // too and only the normal is turned back.
    direction = Inverse(shape.rotation) * direction;
    std::optional<SurfaceHit> hit;
    switch (shape.kind) {
        case Shape::Kind::Box: hit = CastRayAtBox(shape.halfSize, origin, direction, maxDistance); break;
        case Shape::Kind::Sphere: hit = CastRayAtSphere(shape.Radius(), origin, direction, maxDistance); break;
        case Shape::Kind::Mesh: hit = shape.mesh->CastRay(origin, direction, maxDistance); break;
    }
    if (hit) hit->normal = shape.rotation * hit->normal;
    return hit;
}

bool Overlap(const Shape& a, const Shape& b) {
    using enum Shape::Kind;
    // Two meshes never overlap. The order of these checks matters, since SphereTouches and
    // BoxTouchesBox cannot take a mesh.
    if (a.kind == Mesh) return b.kind != Mesh && MeshTouches(a, b);
    if (b.kind == Mesh) return MeshTouches(b, a);
    if (a.kind == Sphere) return SphereTouches(a, b);
    if (b.kind == Sphere) return SphereTouches(b, a);
    return BoxTouchesBox(a, b);
}

}  // namespace gravlin
