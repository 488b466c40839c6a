/*
 * Opens the course one criterion at a time and holds the car outside the driving phase. OnStart
 * closes the criteria of all lessons; after each frame the first result not yet passed is compared
 * with the open one, and a change closes the old, opens the new and replaces the instruction.
 * Progress is read from the manager's results, so manager must be set.
 */
#include "driving_school/lessons/course_marshal.h"

#include "driving_school/lessons/driving_school_lesson_manager.h"
#include "driving_school/volumes/stop_box.h"
#include "driving_school/volumes/trigger_volume.h"
#include "platform/ui/label.h"
#include "vehicles/driving/vehicle_controller.h"

namespace gravlin::DrivingSchool {
namespace {

void SetOpen(const DrivingCriterion* criterion, bool open) {
    if (!criterion) return;
    if (criterion->passZone) criterion->passZone->Object().SetActive(open);
    if (criterion->stopBox) criterion->stopBox->Object().SetActive(open);
    if (criterion->guide) criterion->guide->SetActive(open);
}

}  // namespace

const DrivingCriterion* CourseMarshal::NextCriterion() const {
    if (manager->State() != LessonState::InProgress) return nullptr;
    // Results keep the lesson's order. A failed criterion counts as not passed, so it stays next
    // until it is passed.
    const auto next = std::ranges::find(manager->LastResults(), false, &CriterionResult::Passed);
    return next == manager->LastResults().end() ? nullptr : next->Criterion;
}

void CourseMarshal::OnStart() {
    for (const DrivingSchoolLesson& lesson : manager->lessonSet.lessons)
        for (const DrivingCriterion& criterion : lesson.criteria) SetOpen(&criterion, false);
}

void CourseMarshal::OnAfterFrame() {
    if (VehicleController* car = manager->playerVehicle) {
        // The brake, and not a frozen car's light drag: a lesson can end half-way up the hill.
        manager->State() == LessonState::InProgress ? car->ClearExternalInput() : car->SetExternalInput(0, 0, 1, 0);
    }
    const DrivingCriterion* next = NextCriterion();
    if (next == open) return;
    // Closed before the next is opened: two criteria may share a zone, and the other order would
    // leave it inactive.
    SetOpen(std::exchange(open, next), false);
    SetOpen(next, true);
    SetText(instructionText, next ? next->instruction : "");
}

}  // namespace gravlin::DrivingSchool
