// How a rigid body is put together from the colliders and wheels below it.

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"

namespace gravlin {
namespace {

// Keeps a dynamic body's mass above the 0 that marks a kinematic one for the solver.
constexpr float kLeastMass = 0.001f;  ///< kg
constexpr float kLeastSize = 0.05f;   ///< m

/// Parts are measured from world poses, so they come out a little different wherever the body stands.
bool IsSamePart(const Solid& a, const Solid& b) {
    constexpr float kTolerance = 0.002f;
    // A rotation and its negative are the same turn, hence the absolute value. The limit lets
    // through a difference of about 0.3 degrees.
    return a.collider == b.collider && a.friction == b.friction && a.bounciness == b.bounciness &&
           Distance(a.shape.center, b.shape.center) < kTolerance &&
           Distance(a.shape.halfSize, b.shape.halfSize) < kTolerance &&
           std::abs(a.shape.edgeCut - b.shape.edgeCut) < kTolerance &&
           std::abs(glm::dot(a.shape.rotation, b.shape.rotation)) > 1 - kTolerance * kTolerance;
}

Bounds BoundsOf(const std::vector<Solid>& parts) {
    Bounds bounds;
    for (const Solid& part : parts) bounds.Include(BoundsOf(part.shape));
    return bounds;
}

Vec3 BoxInertia(float mass, Vec3 size) {
    const Vec3 squared = size * size;
    // A box of 12 kg and 1 by 2 by 3 m gives 13, 10 and 5 kg·m² about x, y and z.
    return mass / 12 * Vec3{squared.y + squared.z, squared.x + squared.z, squared.x + squared.y};
}

}  // namespace

// Measures the parts afresh but replaces the solver's body only if something that it was made from
// has changed.
void RigidBody::Assemble(Dynamics& dynamics) {
    mayHaveNewParts = false;
    std::vector<Solid> newParts = GatherParts();
    // Parts are in metres while a set centre is in the object's axes, so the latter is scaled.
    // Without one, parts reaching from 0 to 4 m along z give an offset of 2 m.
    massOffset = centerOfMass ? *centerOfMass * Object().WorldScale() : BoundsOf(newParts).Centre();
    for (Solid& part : newParts) part.shape.center -= massOffset;

    // Read before MountWheels refills the list. Only having wheels or not matters to the solver's
    // body, as it decides whether the body may sleep.
    const bool hadWheels = !wheels.empty();
    MountWheels();
    const bool isUnchanged = simulated && built == WantedSettings() && hadWheels == !wheels.empty() &&
                             std::ranges::equal(parts, newParts, IsSamePart);
    if (isUnchanged) return;

    built = WantedSettings();
    parts = std::move(newParts);
    hull = BoundsOf(parts);
    const float solidMass = std::max(mass, kLeastMass);
    inertia = inertiaScale * BoxInertia(solidMass, parts.empty() ? Vec3{1} : glm::max(hull.Size(), kLeastSize));
    simulated = std::make_unique<Dynamics::Body>(dynamics, parts, isKinematic ? 0 : solidMass, inertia,
                                                 /*maySleep=*/wheels.empty() && !isKinematic);
    // Position is that of the centre of mass, not of the object. The velocities are left alone, so
    // a rebuilt body keeps its speed.
    motion.position = Object().Position() + Object().Rotation() * massOffset;
    motion.rotation = Object().Rotation();
}

std::vector<Solid> RigidBody::GatherParts() const {
    const Quat toLocal = Inverse(Object().Rotation());
    std::vector<Solid> found;
    for (const Collider* collider : Object().GetAllBelow<Collider>()) {
        // Colliders below this object may belong to another body, and triggers are not solid.
        if (collider->body != this || collider->isTrigger) continue;
        Shape& shape = found.emplace_back(collider->placed).shape;
        shape.center = toLocal * (shape.center - Object().Position());
        shape.rotation = toLocal * shape.rotation;
    }
    return found;
}

// Each wheel carries the share of the weight that leaves the body level, whatever its springs.
void RigidBody::MountWheels() {
    wheels = Object().GetAllBelow<WheelCollider>();
    std::erase_if(wheels, [](const WheelCollider* wheel) { return !wheel->IsLive(); });
    const float count = static_cast<float>(wheels.size());

    float middle = 0;
    float rearmost = 0;
    for (WheelCollider* wheel : wheels) {
        wheel->mount = Object().DirectionToLocal(wheel->Object().Position() - Object().Position()) - massOffset;
        middle += wheel->mount.z / count;
        // Starts from 0, so the rear axle is at the centre of mass or behind it, even if all
        // wheels are in front.
        rearmost = std::min(rearmost, wheel->mount.z);
    }
    float spread = 0;
    for (const WheelCollider* wheel : wheels) spread += (wheel->mount.z - middle) * (wheel->mount.z - middle);
    for (WheelCollider* wheel : wheels) {
        // Wheels at z = 1, 1, -2 and -2 have their middle at -0.5 and a spread of 9: the front
        // ones carry a third each, the rear ones a sixth, and the moments cancel. With next to no
        // spread the shares stay even.
        const float imbalance = spread > kLeastSize ? -middle * (wheel->mount.z - middle) / spread : 0;
        // A centre of mass outside the wheelbase can make a share negative; such a wheel carries
        // nothing.
        wheel->sprungMass = mass * std::max(0.0f, 1 / count + imbalance);
        wheel->rearAxle = {0, 0, rearmost};
    }
}

}  // namespace gravlin
