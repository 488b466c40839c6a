/*
 * Turns driving faults into demerits, spoken lines and instant fails. RebuildDetectors makes the
 * ledger and the stall, rollback and movement detectors from the lesson's limits and wires up
 * their events; TickDetectors then feeds the car to the detectors. Hazard contacts come in through
 * ReportContact instead. Both paths can end in TriggerInstantFail, which records the reason, tells
 * listeners and has the lesson evaluated. RebuildDetectors must run before the first tick, because
 * the tick uses the detectors unchecked.
 */
#include <fmt/core.h>

#include "driving_school/lessons/driving_school_lesson_manager.h"
#include "driving_school/volumes/driving_hazards.h"
#include "vehicles/driving/vehicle_controller.h"

namespace gravlin::DrivingSchool {
namespace {

// TriggerInstantFail indexes this array with the enum's integer value, so the order must follow
// InstantFailReason, and a new reason needs its name at the matching place.
constexpr const char* kReasonNames[] = {
    "None",         "DrumHit",     "CurbMount",         "StallOverLimit",  "RollbackOverThreshold",
    "TimeExceeded", "OutOfBounds", "SpeedingOverLimit", "TooManyMovements"};

const char* DemeritLineKey(const DemeritLedger& ledger) {
    // The casts keep the fraction that integer division would drop: 9 of 12 gives 0.75 and the
    // high line, 5 of 12 about 0.42 and the middle one, 4 of 12 about 0.33 and the low one.
    const float share = static_cast<float>(ledger.Current()) / static_cast<float>(ledger.Max());
    return share >= 0.75f ? "demerit_high" : share >= 0.4f ? "demerit_mid" : "demerit_low";
}

}  // namespace

const char* DrivingSchoolLessonManager::ReasonToLineKey(InstantFailReason reason) {
    switch (reason) {
        case InstantFailReason::DrumHit: return "drum_hit";
        case InstantFailReason::CurbMount: return "curb_touch";
        case InstantFailReason::StallOverLimit: return "stall_limit";
        case InstantFailReason::RollbackOverThreshold: return "rollback";
        case InstantFailReason::TooManyMovements: return "too_many_moves";
        // Reasons without a line of their own, such as TimeExceeded, share this general one.
        default: return "fail";
    }
}

void DrivingSchoolLessonManager::RebuildDetectors() {
    // Stands in when no lesson is current. It must live as long as the reference below, which may
    // be bound to it.
    const DrivingSchoolLesson defaults;
    const DrivingSchoolLesson& lesson = CurrentLesson() ? *CurrentLesson() : defaults;

    // Emplacing destroys the previous ledger, so its subscriptions go with it and the new one has
    // to be wired again. The same holds for the three detectors below.
    ledger.emplace(lesson.maxDemerits);
    ledger->OnDemeritAdded.Subscribe(
        this, [this](int current, int max, const std::string& reason) { OnDemeritAdded.Raise(current, max, reason); });

    stall.emplace(lesson.maxStalls);
    stall->OnStall.Subscribe(this, [this](int count, int max) {
        OnStallRegistered.Raise(count, max);
        Say("stall");
    });
    stall->OnStallLimitExceeded.Subscribe(
        this, [this] { TriggerInstantFail(InstantFailReason::StallOverLimit, fmt::format("stalls={}", Stalls())); });

    rollback.emplace().ThresholdMeters = lesson.rollbackFailDistance;
    rollback->OnFailThresholdExceeded.Subscribe(this, [this](float metres) {
        TriggerInstantFail(InstantFailReason::RollbackOverThreshold, fmt::format("rollback={:.2f}m", metres));
    });

    movement.emplace(lesson.maxMovements);
    movement->OnMovementRegistered.Subscribe(this, [this](int total, int max) { OnMovementCounted.Raise(total, max); });
    movement->OnMovementLimitExceeded.Subscribe(this, [this] {
        TriggerInstantFail(InstantFailReason::TooManyMovements, fmt::format("movements={}", Movements()));
    });
}

void DrivingSchoolLessonManager::TickDetectors() {
    if (!playerVehicle) return;
    if (playerInput) stall->Tick(*playerVehicle, *playerInput);
    movement->Tick(*playerVehicle);
    rollback->Tick(*playerVehicle);
}

void DrivingSchoolLessonManager::ArmHillStart() {
    if (rollback && playerVehicle) rollback->Arm(playerVehicle->Object().Position(), playerVehicle->Object().Forward());
}

void DrivingSchoolLessonManager::DisarmHillStart() {
    if (rollback) rollback->Disarm();
}

void DrivingSchoolLessonManager::ReportCurbTouch(const DrivingCurb& curb) {
    ReportContact(curb, InstantFailReason::CurbMount);
}
void DrivingSchoolLessonManager::ReportDrumHit(const DrivingDrum& drum) {
    ReportContact(drum, InstantFailReason::DrumHit);
}

void DrivingSchoolLessonManager::ReportContact(const DrivingHazard& hazard, InstantFailReason reason) {
    // A contact outside a running lesson costs nothing, neither demerits nor a fail.
    if (state != LessonState::InProgress) return;
    hazard.instantFail ? TriggerInstantFail(reason, hazard.debugLabel)
                       : AddDemerit(hazard.demerits, ReasonToLineKey(reason));
}

void DrivingSchoolLessonManager::AddDemerit(int amount, const std::string& reason) {
    // A refused amount ends here, with no line spoken and no check of the limit.
    if (!ledger || !ledger->TryAdd(amount, reason)) return;
    Say(DemeritLineKey(*ledger));
    if (ledger->IsOver()) TriggerInstantFail(InstantFailReason::OutOfBounds, "demerits_maxed");
}

void DrivingSchoolLessonManager::TriggerInstantFail(InstantFailReason reason, const std::string& note) {
    // The first verdict stands: a later fault in a decided lesson changes neither the recorded
    // reason nor the result.
    if (IsDecided()) return;
    // Recorded before the event is raised, so that listeners can already read it; evaluation comes
    // after they have been told.
    lastInstantFailReason = kReasonNames[static_cast<int>(reason)];
    Say(ReasonToLineKey(reason));
    OnInstantFail.Raise(reason, note);
    EvaluateLesson();
}

}  // namespace gravlin::DrivingSchool
