#pragma once

#include <array>
#include <memory>
#include <optional>

#include "platform/core/math.h"

namespace gravlin {

class TriangleMesh;

/// The space that a collider or a query takes up.
struct Shape {
    enum class Kind { Box, Sphere, Mesh };

    Kind kind = Kind::Box;
    Vec3 center;
    Quat rotation;
    Vec3 halfSize;                             ///< m; all three are the radius of a sphere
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

/// `direction` has unit length. A ray that starts inside a box or a sphere does not hit it.
std::optional<SurfaceHit> CastRay(const Shape& shape, Vec3 origin, Vec3 direction, float maxDistance);

/// Two meshes never overlap.
bool Overlap(const Shape& a, const Shape& b);

}  // namespace gravlin
