#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/physics/collider.h"

namespace gravlin {

/// Which colliders a query sees.
struct QueryFilter {
    LayerMask layers = kAllLayers;
    bool includeTriggers = false;
    /// Asked before the exact test, which makes it cheaper than sifting the answer.
    std::function<bool(const Collider&)> accept;
};

/// Queries see every enabled collider where it is now, also one added or moved since the last step.
namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};  ///< m/s²

/// The nearest hit. A ray that starts inside a box or a sphere does not hit it.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, const QueryFilter& filter = {});
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter = {});
std::vector<Collider*> OverlapBox(Vec3 center, Vec3 size, Quat rotation = {}, const QueryFilter& filter = {});

/// For the engine's loop.
void Step();

}  // namespace Physics
}  // namespace gravlin
