/*
 * Searches a sphere round the car for tagged colliders that are not its own parts, and measures
 * from origin to origin.
 */
#include "vehicles/driving/near_miss.h"

#include "platform/physics/physics.h"

namespace gravlin {

std::optional<float> DistanceToNearMiss(const SceneObject& car, float radius, LayerMask layers,
                                        std::span<const std::string> tags) {
    if (layers == 0) return std::nullopt;
    const auto isObstacle = [&](const Collider& collider) {
        return std::ranges::find(tags, collider.Object().Tag()) != tags.end() && !collider.Object().IsWithin(car);
    };
    // Starting from the radius gives no result for an obstacle that reaches into the sphere with
    // its origin outside: with a radius of 5, a wall centred 12 m away does not count.
    float closest = radius;
    for (const Collider* obstacle :
         Physics::OverlapSphere(car.Position(), radius, {.layers = layers, .accept = isObstacle}))
        closest = std::min(closest, Distance(car.Position(), obstacle->Object().Position()));
    return closest < radius ? std::optional(closest) : std::nullopt;
}

}  // namespace gravlin
