/*
 * Reports the learner's car touching a curb or a drum. Each hazard filters out other colliders,
 * raises its own event and then hands itself to the lesson manager, which reads its penalty
 * settings. Without a manager the event is still raised, but nothing is scored.
 */
#include "driving_school/volumes/driving_hazards.h"

#include "driving_school/lessons/driving_school_lesson_manager.h"
#include "driving_school/volumes/trigger_volume.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace gravlin::DrivingSchool {

void DrivingHazard::OnCreate() {
    if (!lessonManager) lessonManager = Scene::Find<DrivingSchoolLessonManager>();
}

void DrivingCurb::OnTriggerEnter(Collider& other) {
    if (!TriggerVolume::IsTrackedVehicle(other)) return;
    if (debugLogging) Log::Info("[DrivingCurb:{}] touched by {}", debugLabel, other.Object().name);
    onTouched.Raise(other);
    if (lessonManager) lessonManager->ReportCurbTouch(*this);
}

void DrivingDrum::OnCreate() {
    // This override hides the base version, which must still run to find the manager.
    DrivingHazard::OnCreate();
    // Contacts are handled as trigger entries, so a solid collider is switched over first; with
    // none at all, an error is logged.
    if (!ForceTrigger(Object(), "DrivingDrum:" + debugLabel))
        Log::Error("[DrivingDrum:{}] NO COLLIDER on {}. Add a trigger collider.", debugLabel, Object().name);
}

void DrivingDrum::OnTriggerEnter(Collider& other) {
    if (!TriggerVolume::IsTrackedVehicle(other)) {
        if (debugLogging)
            Log::Info("[DrivingDrum:{}] ignored non-vehicle collider: {}", debugLabel, other.Object().name);
        return;
    }
    Log::Info("[DrivingDrum:{}] hit by {}", debugLabel, other.Object().name);
    onHit.Raise(other);
    if (lessonManager) lessonManager->ReportDrumHit(*this);
}

}  // namespace gravlin::DrivingSchool
