#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/physics/geometry/shape.h"

class btCollisionShape;

namespace gravlin {

/// Triangles in a bounding-volume tree. Both sides of a triangle are solid.
class TriangleMesh {
public:
    /// Needs at least one triangle, and every index within `vertices`.
    TriangleMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
    ~TriangleMesh();

    Bounds LocalBounds() const;
    std::optional<SurfaceHit> CastRay(Vec3 origin, Vec3 direction, float maxDistance) const;
    bool AnyTriangle(const Bounds& near, const std::function<bool(const Triangle&)>& test) const;

    btCollisionShape& CollisionShape() const;

private:
    struct Tree;
    std::unique_ptr<Tree> tree;
};

}  // namespace gravlin
