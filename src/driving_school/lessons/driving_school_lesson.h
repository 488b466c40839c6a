#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ref.h"

namespace gravlin {
class Checkpoint;
class SceneObject;
struct AudioClip;
}  // namespace gravlin

namespace gravlin::DrivingSchool {

class StopBox;
class TriggerVolume;

struct InstructorLine {
    std::string key;
    std::string subtitle;
    std::shared_ptr<const AudioClip> audio;
};

/// Describes a criterion to its author; no rule depends on it.
enum class CriterionKind { Manual, TriggerVolume, StopInBox, Smoothness, Sequence, HillStart, Timed };

struct DrivingCriterion {
    std::string criterionId = "unnamed";
    std::string displayName = "Unnamed";
    std::string instruction;
    CriterionKind kind = CriterionKind::Manual;
    int demeritsOnFail = 1;
    Ref<TriggerVolume> passZone;
    Ref<StopBox> stopBox;
    float passThreshold = 0;
    Ref<SceneObject> guide;  ///< the markings that lead to it
};

struct DrivingSchoolLesson {
    std::string lessonId = "lesson_x";  ///< keys the stored pass
    std::string displayName = "Lesson X";
    std::string briefing;
    bool useStartingPositionOverride = false;
    Ref<SceneObject> startingPositionOverride;
    std::vector<DrivingCriterion> criteria;
    std::vector<InstructorLine> voiceLines;  ///< searched before the instructor's own
    int maxDemerits = 15;                    ///< reaching it fails
    int maxStalls = 2;                       ///< the next one fails
    int maxMovements = 3;                    ///< the next one fails; 0: not counted
    float timeLimitSeconds = 0;              ///< the briefing included; 0 or less: untimed
    float rollbackFailDistance = 0.3f;       ///< m
    std::vector<Ref<Checkpoint>> roadRoute;
};

struct DrivingSchoolLessonSet {
    std::vector<DrivingSchoolLesson> lessons;
};

struct CriterionResult {
    const DrivingCriterion* Criterion = nullptr;  ///< in the manager's lesson set
    bool Passed = false;
    bool Evaluated = false;
    std::string Note;
};

}  // namespace gravlin::DrivingSchool
