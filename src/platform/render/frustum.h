#pragma once

#include <array>

#include "platform/core/math.h"

namespace gravlin {

/// From the world to the axes of a viewer at this pose.
Mat4 ViewMatrix(Pose pose);

/// The space that a camera sees.
struct Frustum {
    /// Left, right, bottom, top, near, far: a unit normal that points inwards, and the plane's offset in w.
    std::array<Vec4, 6> planes{};

    static Frustum Of(const Mat4& viewProjection);

    /// False only when the box lies wholly outside one of the planes.
    bool Intersects(const Bounds& box) const;
    bool Intersects(Vec3 centre, float radius) const;
};

}  // namespace gravlin
