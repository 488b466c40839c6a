/*
 * Shows a criterion's name and its state, with one colour driving both the state text and a faint
 * background tint.
 */
#include "driving_school/screens/checklist_row.h"

#include "platform/ui/label.h"
#include "platform/ui/picture.h"

namespace gravlin::DrivingSchool {

void ChecklistRow::Bind(const DrivingCriterion& criterion) {
    // Keeps the address, so the criterion must outlive its use through this row.
    boundCriterion = &criterion;
    SetText(nameLabel, criterion.displayName);
    SetState("—", {0.7f, 0.7f, 0.7f, 1});
}

void ChecklistRow::SetState(std::string text, Color color) const {
    SetText(stateLabel, std::move(text));
    if (stateLabel) stateLabel->color = color;
    if (background) background->color = color.WithAlpha(0.15f);
}

}  // namespace gravlin::DrivingSchool
