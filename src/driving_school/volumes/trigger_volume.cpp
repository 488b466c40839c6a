/*
 * Tells when the learner's car enters or leaves a zone, and holds the vehicle test that the other
 * volumes share. EnsureCollider runs at creation and leaves the zone with a trigger collider. The
 * first entry sets consumed, which mutes later entries until ResetConsumed, while exits are
 * reported each time. The distance test stands apart from all this and can be asked at any moment.
 */
#include "driving_school/volumes/trigger_volume.h"

#include "driving_school/volumes/vehicle_tagger.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "vehicles/driving/vehicle_controller.h"

namespace gravlin::DrivingSchool {

bool TriggerVolume::IsTrackedVehicle(const Collider& collider) {
    const SceneObject& object = collider.Object();
    const RigidBody* body = object.GetAbove<RigidBody>();
    // One match is enough: the tag on the touched part, the tag on its rigid body's object, or a
    // VehicleController above it. A car without the tag is thus still known by its controller.
    return object.Tag() == VehicleTagger::playerTag || (body && body->Object().Tag() == VehicleTagger::playerTag) ||
           object.GetAbove<VehicleController>();
}

bool TriggerVolume::IsVehicleInsideByDistance(const SceneObject& vehicle) const {
    // Measured between the two objects' positions, not their surfaces, and the limit itself counts
    // as inside.
    return Distance(vehicle.Position(), Object().Position()) <= pollRadius;
}

void TriggerVolume::EnsureCollider() {
    cachedCollider = Object().GetBelow<Collider>();
    if (!cachedCollider) {
        cachedCollider = Object().Add<BoxCollider>();
        Log::Warning(
            "[TriggerVolume:{}] No collider found on {}; added a box collider. The distance-poll fallback is active at "
            "{}m.",
            debugLabel, Object().name, pollRadius);
    }
    // The exchange sets the flag and returns its old value, so the reshape runs only when the
    // collider was solid before.
    if (!std::exchange(cachedCollider->isTrigger, true)) {
        cachedCollider->Reshape();
        if (debugLogging) Log::Warning("[TriggerVolume:{}] Collider 'isTrigger' was false; forced true.", debugLabel);
    }
    if (debugLogging)
        Log::Info("[TriggerVolume:{}] ready: collider={} trigger={} bounds={}", debugLabel,
                  cachedCollider->Object().name, TrueOrFalse(cachedCollider->isTrigger),
                  Describe(cachedCollider->WorldBounds().Size()));
}

void TriggerVolume::OnTriggerEnter(Collider& other) {
    if (consumed || !IsTrackedVehicle(other)) return;
    // Set before the event is raised, so a listener that calls ResetConsumed has the last word.
    consumed = true;
    if (debugLogging)
        Log::Info("[TriggerVolume:{}] entered by {} (tag={})", debugLabel, other.Object().name, other.Object().Tag());
    onEntered.Raise(other);
}

void TriggerVolume::OnTriggerExit(Collider& other) {
    if (!IsTrackedVehicle(other)) return;
    if (debugLogging) Log::Info("[TriggerVolume:{}] exited by {}", debugLabel, other.Object().name);
    onExited.Raise(other);
}

bool ForceTrigger(SceneObject& object, const std::string& logTag) {
    Collider* collider = object.Get<Collider>();
    // A collider that is already a trigger passes without a reshape or a warning, so repeated
    // calls are quiet.
    if (collider && !std::exchange(collider->isTrigger, true)) {
        collider->Reshape();
        Log::Warning("[{}] Collider 'isTrigger' was false on {}; forced true.", logTag, object.name);
    }
    return collider != nullptr;
}

std::string Describe(Vec3 vector) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", vector.x, vector.y, vector.z);
}

}  // namespace gravlin::DrivingSchool
