#pragma once

#include <span>
#include <vector>

#include "platform/render/frustum.h"

namespace gravlin {

class Light;

/// A point or spot light as one view's shaders take it.
struct Lamp {
    Vec3 position{0};
    float range = 1;
    Vec3 color{0};  ///< linear
    Vec3 forward = kForward;
    float halfAngle = kPi;  ///< radians
    Vec4 cone{0, 0, 0, 1};  ///< dotted with (direction to the lamp, 1): 0 at the cone's edge, 1 in its core

    static Lamp Of(const Light& light);

    /// How much of the cone's strength goes towards a point, 0 to 1.
    float Aim(Vec3 point) const;
    Vec3 LightAt(Vec3 point) const;
    bool Reaches(const Bounds& box) const;
};

/// The lamps that matter most to a view. The last of them is dimmed as the next one gains on it, so none pops.
std::vector<Lamp> ChooseLamps(std::span<const Light* const> lights, Vec3 eye, const Frustum& frustum, size_t most);

}  // namespace gravlin
