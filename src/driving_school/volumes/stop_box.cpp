/*
 * Times how long the car stands in the box and judges the stop by its entry speed. Entry records
 * the body, the collider and the speed; OnFrame then adds up standing time and, in hold mode,
 * raises one of the two events once the hold is long enough. Leaving ends the stay but keeps the
 * verdict, which the next entry clears only after a rushed stop.
 */
#include "driving_school/volumes/stop_box.h"

#include "driving_school/volumes/trigger_volume.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/time.h"

namespace gravlin::DrivingSchool {
namespace {

/// Heights are not judged.
bool IsOverOnTheGround(Vec3 point, const Shape& box) {
    // In the box's own axes a turned box needs no special care: half sizes of 2 by 3 accept x from
    // -2 to 2 and z from -3 to 3.
    const Vec3 local = box.ToLocal(point);
    return std::abs(local.x) <= box.halfSize.x && std::abs(local.z) <= box.halfSize.z;
}

}  // namespace

void StopBox::OnCreate() {
    if (!ForceTrigger(Object(), "StopBox:" + criterionId))
        Log::Error("[StopBox:{}] NO COLLIDER on {}.", criterionId, Object().name);
}

void StopBox::ResetStop() {
    stoppedTime = 0;
    stopEvaluated = armedForRetry = false;
}

void StopBox::OnTriggerEnter(Collider& other) {
    if (!TriggerVolume::IsTrackedVehicle(other)) return;
    if (debugLogging) Log::Info("[StopBox:{}] entered by {} (speed={})", criterionId, other.Object().name, Speed());
    if (armedForRetry) {
        ResetStop();
        if (debugLogging)
            Log::Info("[StopBox:{}] re-arm: stoppedTime and stopEvaluated reset for new attempt.", criterionId);
    }
    trackedBody = other.Object().GetAbove<RigidBody>();
    trackedCollider = other;
    // Must follow the assignment of trackedBody, since Speed reads that body and gives 0 without
    // one.
    enteredSpeed = Speed();
}

void StopBox::OnFrame() {
    if (!trackedBody) return;
    // Any frame of moving or standing outside starts the count again: 0.4 s of standing, one
    // moving frame, and the full hold is needed anew.
    stoppedTime = Speed() <= stoppedSpeedThreshold && StandsOver() ? stoppedTime + Time::Delta() : 0;
    if (!fireOnHoldInsteadOfExit || stopEvaluated || stoppedTime < minHoldSeconds) return;

    stopEvaluated = true;
    // After a controlled stop this stays false, so re-entering raises nothing more until ResetStop
    // is called.
    armedForRetry = !WasControlled();
    if (debugLogging)
        Log::Info("[StopBox:{}] held for {:.2f}s; entrySpeed={:.2f}. {}", criterionId, stoppedTime, enteredSpeed,
                  WasControlled() ? "Firing event." : "Too fast — auto-retry armed, leave and re-enter slower.");
    (WasControlled() ? onControlledStop : onRushedStop).Raise();
}

void StopBox::OnTriggerExit(Collider& other) {
    // Compared by body, so another vehicle leaving does not end this car's stay.
    if (!trackedBody || other.Object().GetAbove<RigidBody>() != trackedBody) return;
    if (!fireOnHoldInsteadOfExit && stoppedTime >= minHoldSeconds)
        (WasControlled() ? onControlledStop : onRushedStop).Raise();
    EndStay();
}

void StopBox::EndStay() {
    trackedBody = nullptr;
    trackedCollider = nullptr;
    stoppedTime = 0;
}

bool StopBox::StandsOver() const {
    const auto* box = Object().Get<Collider>();
    return box && trackedCollider && IsOverOnTheGround(trackedCollider->PlacedShape().center, box->PlacedShape());
}

float StopBox::Speed() const {
    return trackedBody ? Length(trackedBody->Velocity()) : 0;
}

}  // namespace gravlin::DrivingSchool
