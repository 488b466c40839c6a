/*
 * Runs a lesson from briefing to verdict. StartLesson clears the last attempt, wires the criteria
 * and opens the briefing; CloseBriefing starts the driving; OnFrame then ticks the detectors,
 * polls the zones and counts the time down. EvaluateLesson turns results, demerits and instant
 * fail reason into Pass or Fail. The state field gates these steps, so each step sets it before
 * raising its event.
 */
#include "driving_school/lessons/driving_school_lesson_manager.h"

#include "driving_school/entry/blue_paper_unlock.h"
#include "driving_school/instructor/driving_school_instructor.h"
#include "platform/core/log.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/time.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/input/player_input.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"

namespace gravlin::DrivingSchool {

void DrivingSchoolLessonManager::OnCreate() {
    if (instructor) instructor->SeedDefaultFallbacks();
    if (!playerVehicle && VehicleSpawnManager::Instance())
        playerVehicle = VehicleSpawnManager::Instance()->SpawnedVehicle();
    if (!playerInput && playerVehicle) playerInput = playerVehicle->Object().Get<PlayerInput>();
}

void DrivingSchoolLessonManager::SetLessonIndex(int index) {
    if (!IsValidIndex(index)) return;
    currentLessonIndex = index;
    RebuildDetectors();
}

void DrivingSchoolLessonManager::SetVehicle(VehicleController* vehicle, PlayerInput* input) {
    playerVehicle = vehicle;
    playerInput = input;
}

void DrivingSchoolLessonManager::PlaceVehicleAtStart() const {
    const DrivingSchoolLesson* lesson = CurrentLesson();
    // The override needs both the flag and an object; with the flag alone the shared start point
    // is used.
    const bool hasOwnStart = lesson && lesson->useStartingPositionOverride && lesson->startingPositionOverride;
    const SceneObject* start = hasOwnStart ? lesson->startingPositionOverride : lessonStartPoint;
    if (!start || !playerVehicle) return;
    if (RigidBody* body = playerVehicle->Object().GetBelow<RigidBody>()) {
        // A moving car would carry its speed and spin on from the start point.
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    playerVehicle->Object().SetPose(start->WorldPose());
}

void DrivingSchoolLessonManager::StartLesson() {
    const DrivingSchoolLesson* lesson = CurrentLesson();
    if (!lesson) return Log::Warning("[DrivingSchool] No lesson at index {}", currentLessonIndex);

    // Ends an attempt still running: its briefing timer stops and its subscriptions go before new
    // ones are made.
    AbortLesson(true);
    RebuildDetectors();
    lastResults.clear();
    for (const DrivingCriterion& criterion : lesson->criteria) lastResults.push_back({&criterion});
    AttachLessonTriggers(*lesson);
    if (respawnVehicleOnStart) PlaceVehicleAtStart();
    lastInstantFailReason.clear();
    timeRemaining = lesson->timeLimitSeconds;
    // Both clocks start here and not when the driving starts, so the first tick takes the briefing
    // off too: a 60 s limit and a 4 s briefing leave about 56 s.
    nextTickTime = lastTickTime = Time::Now();
    state = LessonState::Briefing;

    OnLessonBriefing.Raise(*lesson);
    Say("intro");
    if (instructor) instructor->SayCustom(lesson->briefing, nullptr);
    if (autoCloseBriefingAfterSeconds <= 0) return CloseBriefing();
    briefingClose = CallAfter(autoCloseBriefingAfterSeconds, [this] { CloseBriefing(); });
}

void DrivingSchoolLessonManager::AbortLesson(bool silent) {
    state = LessonState::Aborted;
    // Left running, it would cut the next briefing short.
    briefingClose.Stop();
    DetachLessonTriggers();
    if (!silent && instructor) instructor->Stop();
}

void DrivingSchoolLessonManager::CloseBriefing() {
    // The timer and SkipBriefing can both get here; only the first call counts.
    if (state != LessonState::Briefing) return;
    state = LessonState::InProgress;
    OnLessonStarted.Raise(*CurrentLesson());
}

void DrivingSchoolLessonManager::OnFrame() {
    if (state != LessonState::InProgress || Time::Now() < nextTickTime) return;
    // Measures the real gap, since a frame can overshoot the tick: with a tickRate of 0.1 and a
    // gap of 0.25 s there is one tick, and 0.25 s comes off.
    const double elapsed = Time::Now() - std::exchange(lastTickTime, Time::Now());
    nextTickTime = Time::Now() + tickRate;

    TickDetectors();
    PollZones();
    if (CurrentLesson()->timeLimitSeconds <= 0) return;
    timeRemaining = std::max(0.0f, timeRemaining - static_cast<float>(elapsed));
    OnTimeTick.Raise(timeRemaining);
    if (timeRemaining <= 0) TriggerInstantFail(InstantFailReason::TimeExceeded, "time_up");
}

int DrivingSchoolLessonManager::PassedCount() const {
    return static_cast<int>(std::ranges::count(lastResults, true, &CriterionResult::Passed));
}

void DrivingSchoolLessonManager::EvaluateLesson() {
    const DrivingSchoolLesson* lesson = CurrentLesson();
    if (IsDecided() || !lesson) return;
    state = LessonState::Evaluating;
    OnLessonEvaluated.Raise(*lesson);
    // A lesson without criteria meets the middle test with 0 of 0, so demerits and instant fails
    // alone decide it.
    const bool passed = !IsOutOfDemerits() && PassedCount() == std::ssize(lastResults) && lastInstantFailReason.empty();
    passed ? Pass(*lesson) : Fail(*lesson);
}

void DrivingSchoolLessonManager::Pass(const DrivingSchoolLesson& lesson) {
    state = LessonState::Passed;
    Say("pass");
    if (BluePaperUnlock* progress = BluePaperUnlock::Instance()) {
        progress->MarkLessonPassed(lesson.lessonId);
        // The last lesson in the set has no next index, so passing it asks for the blue paper.
        if (GetNextLessonIndex() < 0) progress->EarnBluePaper(lesson.lessonId);
    }
    OnLessonPassed.Raise(lesson, lastResults);
}

void DrivingSchoolLessonManager::Fail(const DrivingSchoolLesson& lesson) {
    state = LessonState::Failed;
    // An instant fail is reported first, even when the demerits ran out as well.
    const std::string reason = !lastInstantFailReason.empty() ? lastInstantFailReason
                               : IsOutOfDemerits()            ? "demerits"
                                                              : "criteria";
    Say("fail");
    OnLessonFailed.Raise(lesson, lastResults, reason);
}

void DrivingSchoolLessonManager::Say(const std::string& key) const {
    if (instructor) instructor->Say(key, CurrentLesson());
}

}  // namespace gravlin::DrivingSchool
