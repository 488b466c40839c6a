#pragma once

#include "platform/scene/component.h"

namespace gravlin {
class Label;
}

namespace gravlin::DrivingSchool {

class DrivingSchoolLessonManager;
struct DrivingCriterion;

/// Leads a learner through a lesson in order: only the next criterion's volume is live, its markings show and its
/// instruction is on the screen. Outside the driving phase the car is held.
class CourseMarshal : public Component {
public:
    Ref<DrivingSchoolLessonManager> manager;
    Ref<Label> instructionText;

    /// None outside the driving phase.
    const DrivingCriterion* NextCriterion() const;

private:
    void OnStart() override;
    void OnAfterFrame() override;

    const DrivingCriterion* open = nullptr;
};

}  // namespace gravlin::DrivingSchool
