/*
 * Connects a lesson's criteria to the volumes on the course and records how each one is judged.
 * Attaching subscribes to pass zones and stop boxes; their events, and the distance check in
 * PollZones, lead to NotifyCriterionPassed or NotifyCriterionFailed. Both go through Judge, which
 * writes the result and raises the event. The last missing pass can end the lesson, while a
 * failure costs demerits and can still be turned into a pass.
 */
#include "driving_school/lessons/driving_school_lesson_manager.h"
#include "driving_school/volumes/stop_box.h"
#include "driving_school/volumes/trigger_volume.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/physics/collider.h"
#include "vehicles/driving/vehicle_controller.h"

namespace gravlin::DrivingSchool {
namespace {

// Indexed by the CriterionKind value, so the order must follow the enum and a new kind needs a
// name here.
constexpr const char* kKindNames[] = {"Manual",   "TriggerVolume", "StopInBox", "Smoothness",
                                      "Sequence", "HillStart",     "Timed"};

std::string DescribeCollider(const Collider* collider) {
    if (!collider) return "auto-added or none";
    return fmt::format("{} trigger={} bounds={}", collider->Object().name, TrueOrFalse(collider->isTrigger),
                       Describe(collider->WorldBounds().Size()));
}

}  // namespace

void DrivingSchoolLessonManager::AttachLessonTriggers(const DrivingSchoolLesson& lesson) {
    int zones = 0;
    for (int index = 0; index < std::ssize(lesson.criteria); ++index) {
        const DrivingCriterion& criterion = lesson.criteria[index];
        if (criterion.passZone) {
            AttachPassZone(criterion, index);
            ++zones;
        } else {
            Log::Info("[DrivingSchool]   criterion[{}] '{}' kind={} (no passZone — measured/UI/manual)", index,
                      criterion.criterionId, kKindNames[static_cast<int>(criterion.kind)]);
        }
        if (criterion.stopBox) AttachStopBox(criterion, index);
    }
    Log::Info("[DrivingSchool] AttachLessonTriggers: {} trigger(s) wired for lesson '{}' (criteria: {}).", zones,
              lesson.lessonId, lesson.criteria.size());
}

void DrivingSchoolLessonManager::AttachPassZone(const DrivingCriterion& criterion, int index) {
    TriggerVolume& zone = *criterion.passZone;
    zone.ResetConsumed();
    // Criteria can share a zone, and each of them gets here. Dropping the earlier subscription
    // leaves one handler, which passes all the criteria of the zone in one go.
    zone.onEntered.Unsubscribe(this);
    zone.onEntered.Subscribe(this, [this, &zone] { NotifyAllCriteriaForZone(zone, "entered_zone"); });
    Log::Info("[DrivingSchool]   criterion[{}] '{}' passZone='{}' ({}) pos={}", index, criterion.criterionId,
              zone.Object().name, DescribeCollider(zone.CachedCollider()), Describe(zone.Object().Position()));
}

void DrivingSchoolLessonManager::AttachStopBox(const DrivingCriterion& criterion, int index) {
    StopBox& box = *criterion.stopBox;
    box.ResetStop();
    box.onControlledStop.Unsubscribe(this);
    box.onRushedStop.Unsubscribe(this);
    // Unlike a zone's handler, this one is bound to a single criterion, so a box serves the
    // criterion attached to it last.
    box.onControlledStop.Subscribe(this, [this, &criterion] { NotifyCriterionPassed(criterion, "controlled_stop"); });
    box.onRushedStop.Subscribe(this, [this, &criterion] { NotifyCriterionFailed(criterion, "rushed_stop"); });
    Log::Info("[DrivingSchool]   criterion[{}] '{}' stopBox='{}'", index, criterion.criterionId, box.Object().name);
}

void DrivingSchoolLessonManager::DetachLessonTriggers() {
    if (!CurrentLesson()) return;
    for (const DrivingCriterion& criterion : CurrentLesson()->criteria) {
        if (criterion.passZone) criterion.passZone->onEntered.Unsubscribe(this);
        if (!criterion.stopBox) continue;
        criterion.stopBox->onControlledStop.Unsubscribe(this);
        criterion.stopBox->onRushedStop.Unsubscribe(this);
    }
}

void DrivingSchoolLessonManager::PollZones() {
    if (!playerVehicle) return;
    for (const CriterionResult& result : lastResults) {
        TriggerVolume* zone = result.Criterion->passZone;
        // A second way in besides onEntered: a car near enough to the zone counts as having
        // entered. Passed criteria are skipped, as are zones that are consumed or not live.
        if (result.Passed || !zone || zone->consumed || !zone->IsLive() ||
            !zone->IsVehicleInsideByDistance(playerVehicle->Object()))
            continue;
        Log::Info("[DrivingSchool] Poll-passed zone '{}' (distance within {}m).", zone->Object().name,
                  zone->pollRadius);
        NotifyAllCriteriaForZone(*zone, "distance_poll");
        // Keeps the next poll away from this zone, even if its criterion is failed again later.
        zone->consumed = true;
    }
}

void DrivingSchoolLessonManager::NotifyAllCriteriaForZone(const TriggerVolume& zone, const std::string& note) {
    int passed = 0;
    for (const CriterionResult& result : lastResults) {
        // Zones are compared by address, so this picks out the criteria that share this very
        // object.
        if (result.Passed || result.Criterion->passZone != &zone) continue;
        NotifyCriterionPassed(*result.Criterion, note);
        ++passed;
    }
    if (passed > 0)
        Log::Info("[DrivingSchool] Shared zone '{}' marked {} criterion(s) as pass.", zone.Object().name, passed);
}

void DrivingSchoolLessonManager::NotifyCriterionPassed(const DrivingCriterion& criterion, const std::string& note) {
    CriterionResult* result = ResultOf(criterion);
    if (!result)
        return Log::Warning(
            "[DrivingSchool] NotifyCriterionPassed: no result found for criterion '{}'. Did BuildResults run?",
            criterion.criterionId);
    // Only a standing pass stops here; an earlier failure is overwritten.
    if (result->Passed) return;
    Judge(*result, true, note);
    Log::Info("[DrivingSchool] Criterion PASSED: {} ({}) note={}", criterion.criterionId, criterion.displayName, note);
    Say("good");

    // With 3 criteria the first two passes return here and the third goes on. A pass that comes
    // after the lesson has ended, or with the demerits used up, is recorded but starts no
    // evaluation.
    if (state != LessonState::InProgress || PassedCount() < std::ssize(lastResults) || IsOutOfDemerits()) return;
    Log::Info("[DrivingSchool] All criteria passed — auto-evaluating lesson as PASS.");
    EvaluateLesson();
}

void DrivingSchoolLessonManager::NotifyCriterionFailed(const DrivingCriterion& criterion, const std::string& note) {
    CriterionResult* result = ResultOf(criterion);
    // A repeated failure costs nothing more: with demeritsOnFail at 2, two rushed stops in a row
    // add 2, not 4. A pass can be taken back, and that is charged.
    if (!result || (result->Evaluated && !result->Passed)) return;
    Judge(*result, false, note);
    Log::Info("[DrivingSchool] Criterion FAILED: {} note={}", criterion.criterionId, note);
    AddDemerit(criterion.demeritsOnFail, "criterion_fail:" + criterion.criterionId);
}

CriterionResult* DrivingSchoolLessonManager::ResultOf(const DrivingCriterion& criterion) {
    // Found by address and not by criterionId, so equal ids do not clash, but a copy of a
    // criterion is not found.
    const auto found = std::ranges::find(lastResults, &criterion, &CriterionResult::Criterion);
    return found == lastResults.end() ? nullptr : &*found;
}

void DrivingSchoolLessonManager::Judge(CriterionResult& result, bool passed, const std::string& note) {
    result.Passed = passed;
    result.Evaluated = true;
    // An empty note leaves the earlier one in place.
    if (!note.empty()) result.Note = note;
    OnCriterionJudged.Raise(result);
}

}  // namespace gravlin::DrivingSchool
