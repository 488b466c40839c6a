#include "vehicles/driving/vehicle_recovery.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"
#include "platform/scene/time.h"
#include "vehicles/driving/vehicle_controller.h"

namespace gravlin {
namespace {

constexpr float kAskedToMove = 0.1f;         ///< throttle or reverse, of 1
constexpr float kRingStep = 1.5f;            ///< m between the rings of places tried
constexpr int kPlacesOnARing = 8;            ///< every 45 degrees
constexpr float kLookAbove = 2;              ///< m over the car's height that the ground is looked for from
constexpr float kLookDown = 6;               ///< m
constexpr float kLevelEnough = 0.8f;         ///< least height of the ground's normal, of 1
constexpr float kUneven = 0.25f;             ///< m that the ground under a corner may lie above or below its middle
constexpr float kRetryAfter = 1;             ///< s, when no place was free
constexpr Vec3 kStandInHull{2, 1.4f, 4.5f};  ///< m, for a car without a box of its own

}  // namespace

void VehicleRecovery::OnPhysicsStep() {
    if (!car) car = Object().Get<VehicleController>();
    if (!IsStuck()) {
        stuckFor = 0;
        return;
    }
    stuckFor += Time::Delta();
    if (stuckFor < waitSeconds) return;
    stuckFor = TryRecover() ? 0 : waitSeconds - kRetryAfter;
}

// A car that leans on something with its driving wheels still down can be backed off it; one that merely stands is
// not the player's trouble.
bool VehicleRecovery::IsStuck() const {
    if (!car || !car->isActive || !car->vehicleRigidbody) return false;
    if (Object().Up().y < tippedUpright) return true;
    if (std::abs(car->inputVertical) < kAskedToMove || car->currentSpeed >= stuckSpeed) return false;
    const auto& driven = car->drivingWheelsColliders.empty() ? car->allWheelsColliders : car->drivingWheelsColliders;
    return std::ranges::any_of(driven, [](const WheelCollider* wheel) { return wheel && !wheel->IsGrounded(); });
}

Bounds VehicleRecovery::Room() const {
    Bounds hull;
    for (const BoxCollider* box : Object().GetAll<BoxCollider>())
        if (!box->isTrigger) hull.Include(Bounds::Around(box->center, box->size));
    if (hull.IsEmpty()) hull = Bounds::Around({0, kStandInHull.y / 2, 0}, kStandInHull);
    hull.min -= Vec3{clearance};
    hull.max += Vec3{clearance};
    // The wheels hang below the body, and a kerb may stand under them.
    hull.min.y = 0.05f;
    return hull;
}

std::vector<Collider*> VehicleRecovery::Overlaps(Vec3 position, Quat rotation, bool triggers) const {
    const Bounds room = Room();
    const RigidBody* body = car->vehicleRigidbody;
    const QueryFilter others{.includeTriggers = triggers, .accept = [&](const Collider& collider) {
                                 return collider.AttachedBody() != body && collider.isTrigger == triggers;
                             }};
    return Physics::OverlapBox(position + rotation * room.Centre(), room.Size(), rotation, others);
}

bool VehicleRecovery::TryRecover() {
    const Pose lying = Object().WorldPose();
    const Vec3 forward = Flat(Object().Forward());
    // Standing on its nose or tail, its roof points the way that it faced.
    const Vec3 facing =
        Length(forward) > 0.3f ? forward : Flat(Object().Up()) * (Object().Forward().y < 0 ? 1.f : -1.f);
    const Quat upright = Yaw(Heading(facing));
    const std::vector<Collider*> triggersNow = Overlaps(lying.position, lying.rotation, true);
    const RigidBody* body = car->vehicleRigidbody;
    const QueryFilter solids{.accept = [&](const Collider& collider) { return collider.AttachedBody() != body; }};

    const Bounds room = Room();
    const auto groundAt = [&](Vec3 spot) -> std::optional<float> {
        const Vec3 from{spot.x, lying.position.y + kLookAbove, spot.z};
        const auto ground = Physics::Raycast(from, -kUp, kLookDown, solids);
        if (!ground || ground->normal.y < kLevelEnough) return std::nullopt;
        return ground->point.y;
    };
    const auto place = [&](Vec3 spot) -> std::optional<Vec3> {
        // Under the middle and the four corners alike, or it would be set down astride what held it.
        const auto middle = groundAt(spot);
        if (!middle) return std::nullopt;
        for (const float x : {room.min.x, room.max.x})
            for (const float z : {room.min.z, room.max.z}) {
                const auto corner = groundAt(spot + upright * Vec3{x, 0, z});
                if (!corner || std::abs(*corner - *middle) > kUneven) return std::nullopt;
            }
        const Vec3 standing = Vec3{spot.x, *middle, spot.z} + kUp * clearance;
        if (!Overlaps(standing, upright, false).empty()) return std::nullopt;
        for (const Collider* trigger : Overlaps(standing, upright, true))
            if (std::ranges::find(triggersNow, trigger) == triggersNow.end()) return std::nullopt;
        // Not through a wall to its far side.
        const Vec3 centre = lying.position + kUp;
        const Vec3 toSpot = standing + kUp - centre;
        if (Length(toSpot) > 0.01f && Physics::Raycast(centre, Normalized(toSpot), Length(toSpot), solids))
            return std::nullopt;
        return standing;
    };

    std::optional<Vec3> found = place(lying.position);
    for (float radius = kRingStep; !found && radius <= searchRadius; radius += kRingStep)
        for (int i = 0; !found && i < kPlacesOnARing; ++i)
            found = place(lying.position + Yaw(360.f * i / kPlacesOnARing) * (Normalized(facing) * radius));
    if (!found) {
        Log::Warning("[VehicleRecovery] No free ground within {:.0f} m of ({:.1f}, {:.1f}, {:.1f}) to right the car.",
                     searchRadius, lying.position.x, lying.position.y, lying.position.z);
        return false;
    }

    Object().SetPose({*found, upright});
    car->vehicleRigidbody->SetVelocity({});
    car->vehicleRigidbody->SetAngularVelocity({});
    car->WakeUpWheelColliders();
    ++recoveries;
    Log::Info(
        "[VehicleRecovery] Set the car back on its wheels at ({:.1f}, {:.1f}, {:.1f}), {:.1f} m from where it lay.",
        found->x, found->y, found->z, Distance(*found, lying.position));
    return true;
}

}  // namespace gravlin
