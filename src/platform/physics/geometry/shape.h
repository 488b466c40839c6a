#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace gravlin {

class TriangleMesh;

/// The space that a collider or a query takes up.
struct Shape {
    enum class Kind { Box, Sphere, Mesh };

    Kind kind = Kind::Box;
    Vec3 center;
    Quat rotation;
    Vec3 halfSize;  ///< m; all three are the radius of a sphere
    /// m cut off each of a box's four edges along its y axis, at 45 degrees. The solver and the give of scenery see it;
    /// queries and triggers take the whole box.
    float edgeCut = 0;
    std::shared_ptr<const TriangleMesh> mesh;  ///< placed by center and rotation

    float Radius() const { return halfSize.x; }
    Vec3 ToLocal(Vec3 point) const { return Inverse(rotation) * (point - center); }
};

struct SurfaceHit {
    float distance = 0;
    Vec3 normal;
};

using Triangle = std::array<Vec3, 3>;

Bounds BoundsOf(const Shape& shape);
/// A box's outline across its y axis, in its own x and z, with its cut edges: four corners or eight.
std::vector<Vec2> OutlineAcrossY(const Shape& box);

/// `direction` has unit length. A ray that starts inside a box or a sphere does not hit it.
std::optional<SurfaceHit> CastRay(const Shape& shape, Vec3 origin, Vec3 direction, float maxDistance);

/// Two meshes never overlap.
bool Overlap(const Shape& a, const Shape& b);

}  // namespace gravlin
