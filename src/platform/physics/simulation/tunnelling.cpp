/*
 * Shortens a fast body's step to keep it from jumping through scenery. StopAtScenery shrinks the
 * hull by kAllowedDepth, casts rays along the travel from the leading corners and the centre of
 * that core, and takes out of the travel what would go beyond the surface hit. Each probe starts
 * from the travel that the ones before it have left.
 */
#include "platform/physics/simulation/tunnelling.h"

#include "platform/physics/simulation/physics_world.h"

namespace gravlin {
namespace {

constexpr float kAllowedDepth = 0.1f;  ///< m
constexpr float kSafeTravel = 0.25f;   ///< m in one step; the solver copes with this much by itself

}  // namespace

Vec3 StopAtScenery(PhysicsWorld& world, const Bounds& hull, const Motion& start, Vec3 destination) {
    Vec3 travel = destination - start.position;
    if (Length(travel) < kSafeTravel) return destination;

    const Shape core{.center = start.position + start.rotation * hull.Centre(),
                     .rotation = start.rotation,
                     .halfSize = glm::max(hull.Size() / 2.0f - kAllowedDepth, 0.0f)};
    Bounds swept = BoundsOf(core);
    swept.Include(Bounds{swept.min + travel, swept.max + travel});
    const std::span<Collider* const> scenery = world.SceneryNear(swept);
    if (scenery.empty()) return destination;

    const auto probeFrom = [&](Vec3 offset) {
        const Ray ray{core.center + offset, Normalized(travel)};
        const std::optional<RaycastHit> hit = NearestHit(scenery, ray, Length(travel));
        if (!hit) return;
        // Scenery that gives may be sunk into that far.
        const float beyond = Dot(travel - ray.direction * hit->distance, hit->normal) + hit->collider->give;
        travel -= hit->normal * std::min(beyond, 0.0f);
    };
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit picks a side: corner 5 is +x, -y, +z.
        const Vec3 side{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        const Vec3 offset = core.rotation * (side * core.halfSize);
        if (Dot(offset, travel) > 0) probeFrom(offset);
    }
    probeFrom({});
    return start.position + travel;
}

}  // namespace gravlin
