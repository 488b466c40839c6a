/*
 * Holds the state of one lesson attempt and the calls that move it along. Setup calls choose the
 * lesson and the car, StartLesson begins the attempt, the Notify calls feed in what happens at the
 * criteria, and the events tell listeners about the steps. The ledger and detectors are optional
 * members, so the counters can be read at any time, even before those are built.
 */
#pragma once

#include <optional>

#include "driving_school/detectors/movement_counter.h"
#include "driving_school/detectors/rollback_detector.h"
#include "driving_school/detectors/stall_detector.h"
#include "driving_school/lessons/demerit_ledger.h"
#include "driving_school/lessons/driving_school_lesson.h"
#include "platform/scene/component.h"

namespace gravlin::DrivingSchool {

class DrivingCurb;
class DrivingDrum;
class DrivingHazard;
class DrivingSchoolInstructor;

// The usual course runs from Briefing through InProgress and Evaluating to Passed or Failed. Idle
// is the value before the first start, and StartLesson passes through Aborted on its way to
// Briefing.
enum class LessonState { Idle, Briefing, InProgress, Evaluating, Passed, Failed, Aborted };

enum class InstantFailReason {
    None,
    DrumHit,
    CurbMount,
    StallOverLimit,
    RollbackOverThreshold,
    TimeExceeded,
    OutOfBounds,  ///< the demerit budget is used up
    SpeedingOverLimit,
    TooManyMovements,
};

/// Takes one lesson at a time from its briefing to a pass or a fail.
/// Its course is in driving_school_lesson_manager.cpp, the criteria in lesson_criteria.cpp, the faults in
/// lesson_faults.cpp.
class DrivingSchoolLessonManager : public Component {
public:
    using Results = std::vector<CriterionResult>;

    DrivingSchoolLessonSet lessonSet;  ///< must not change once a lesson has started
    int currentLessonIndex = 0;
    Ref<DrivingSchoolInstructor> instructor;
    Ref<VehicleController> playerVehicle;
    Ref<PlayerInput> playerInput;
    Ref<SceneObject> lessonStartPoint;
    bool respawnVehicleOnStart = true;
    float tickRate = 0.1f;  ///< s between judgements
    // Zero or less closes the briefing at once, within StartLesson.
    float autoCloseBriefingAfterSeconds = 4;

    LessonState State() const { return state; }
    const Results& LastResults() const { return lastResults; }
    int PassedCount() const;
    // This and the counters below read 0 while the part behind them has not been built, so a
    // display needs no check.
    int Demerits() const { return ledger ? ledger->Current() : 0; }
    int DemeritMax() const { return ledger ? ledger->Max() : 0; }
    int Stalls() const { return stall ? stall->StallCount : 0; }
    int StallMax() const { return stall ? stall->MaxStalls : 0; }
    int Movements() const { return movement ? movement->TotalMovements : 0; }
    int MovementMax() const { return movement ? movement->MaxMovements : 0; }
    float TimeRemaining() const { return timeRemaining; }
    const std::string& LastInstantFailReason() const { return lastInstantFailReason; }

    int LessonCount() const { return static_cast<int>(lessonSet.lessons.size()); }
    bool IsValidIndex(int index) const { return index >= 0 && index < LessonCount(); }
    const DrivingSchoolLesson* GetLesson(int index) const {
        return IsValidIndex(index) ? &lessonSet.lessons[index] : nullptr;
    }
    const DrivingSchoolLesson* CurrentLesson() const { return GetLesson(currentLessonIndex); }
    // In a set of 7, index 5 gives 6 and index 6 gives -1, which Pass takes as the end of the set.
    int GetNextLessonIndex() const { return IsValidIndex(currentLessonIndex + 1) ? currentLessonIndex + 1 : -1; }
    void SetLessonIndex(int index);
    void SetVehicle(VehicleController* vehicle, PlayerInput* input);
    void PlaceVehicleAtStart() const;

    void StartLesson();
    // Ends the attempt without a verdict and without raising an event. Silent leaves the
    // instructor's voice and caption alone.
    void AbortLesson(bool silent);
    void CloseBriefing();
    void SkipBriefing() { CloseBriefing(); }
    void EvaluateLesson();

    // A pass may follow a failure and replaces it, but does not give back the demerits.
    void NotifyCriterionPassed(const DrivingCriterion& criterion, const std::string& note);
    void NotifyCriterionFailed(const DrivingCriterion& criterion, const std::string& note);
    void NotifyAllCriteriaForZone(const TriggerVolume& zone, const std::string& note);

    void TriggerInstantFail(InstantFailReason reason, const std::string& note);
    void AddDemerit(int amount, const std::string& reason);
    void ReportCurbTouch(const DrivingCurb& curb);
    void ReportDrumHit(const DrivingDrum& drum);
    void ArmHillStart();
    void DisarmHillStart();
    static const char* ReasonToLineKey(InstantFailReason reason);

    // OnLessonBriefing comes before this one. OnLessonEvaluated is raised before the verdict is
    // worked out, so only OnLessonPassed and OnLessonFailed tell the outcome.
    Event<const DrivingSchoolLesson&> OnLessonStarted;
    Event<const DrivingSchoolLesson&> OnLessonBriefing;
    Event<const DrivingSchoolLesson&> OnLessonEvaluated;
    Event<const DrivingSchoolLesson&, const Results&> OnLessonPassed;
    Event<const DrivingSchoolLesson&, const Results&, const std::string& /*reason*/> OnLessonFailed;
    Event<InstantFailReason, const std::string& /*note*/> OnInstantFail;
    Event<int /*current*/, int /*max*/, const std::string& /*reason*/> OnDemeritAdded;
    Event<int /*count*/, int /*max*/> OnStallRegistered;
    Event<float /*secondsLeft*/> OnTimeTick;
    Event<int /*total*/, int /*max*/> OnMovementCounted;
    Event<const CriterionResult&> OnCriterionJudged;

private:
    void OnCreate() override;
    void OnEnable() override { RebuildDetectors(); }
    void OnDisable() override { DetachLessonTriggers(); }
    void OnFrame() override;

    // Aborted is not a verdict, so it is not counted here.
    bool IsDecided() const { return state == LessonState::Passed || state == LessonState::Failed; }
    // A ledger with a maximum of 15 is over at 15, not at 16.
    bool IsOutOfDemerits() const { return ledger && ledger->IsOver(); }
    void Say(const std::string& key) const;
    void Pass(const DrivingSchoolLesson& lesson);
    void Fail(const DrivingSchoolLesson& lesson);

    void AttachLessonTriggers(const DrivingSchoolLesson& lesson);
    void AttachPassZone(const DrivingCriterion& criterion, int index);
    void AttachStopBox(const DrivingCriterion& criterion, int index);
    void DetachLessonTriggers();
    void PollZones();
    CriterionResult* ResultOf(const DrivingCriterion& criterion);
    void Judge(CriterionResult& result, bool passed, const std::string& note);

    void RebuildDetectors();
    void TickDetectors();
    void ReportContact(const DrivingHazard& hazard, InstantFailReason reason);

    LessonState state = LessonState::Idle;
    float timeRemaining = 0;  ///< s
    // Empty means no instant fail. Any text here rules out a pass in EvaluateLesson and becomes
    // the reason that Fail reports.
    std::string lastInstantFailReason;
    std::optional<DemeritLedger> ledger;
    std::optional<StallDetector> stall;
    std::optional<RollbackDetector> rollback;
    std::optional<MovementCounter> movement;
    // The entries point at criteria inside lessonSet, which is why that set must stay put. They
    // remain after the verdict until the next start clears them.
    Results lastResults;
    double nextTickTime = 0;  ///< game time, s
    double lastTickTime = 0;
    // Kept so that AbortLesson can stop a briefing timer that is still running.
    RoutineHandle briefingClose;
};

}  // namespace gravlin::DrivingSchool
