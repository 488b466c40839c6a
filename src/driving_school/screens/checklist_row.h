/*
 * Declares a checklist row that starts neutral in Bind and is later turned to a pass or fail look,
 * both through SetState.
 */
#pragma once

#include "driving_school/lessons/driving_school_lesson.h"
#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace gravlin {
class Label;
class Picture;
}  // namespace gravlin

namespace gravlin::DrivingSchool {

// The result headline uses these two colours as well, so a change here shows in both places.
inline constexpr Color kPassColor{0.3f, 0.85f, 0.4f, 1};
inline constexpr Color kFailColor{0.85f, 0.3f, 0.3f, 1};

/// One criterion on the checklist.
class ChecklistRow : public Component {
public:
    Ref<Label> nameLabel;
    Ref<Label> stateLabel;
    Ref<Picture> background;

    // Borrowed, not owned; null until Bind.
    const DrivingCriterion* boundCriterion = nullptr;

    void Bind(const DrivingCriterion& criterion);
    void SetState(std::string text, Color color) const;
    void SetPassed() const { SetState("PASS", kPassColor); }
    void SetFailed() const { SetState("FAIL", kFailColor); }
};

}  // namespace gravlin::DrivingSchool
