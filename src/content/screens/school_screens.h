#pragma once

#include "game_state/theme/theme.h"

namespace gravlin {

namespace DrivingSchool {
class CourseMarshal;
}

/// The briefing, the checklist, the counters and the result of a lesson.
void AddSchoolScreens(DrivingSchool::CourseMarshal& marshal);

/// The main menu's list of lessons, hidden until it is shown.
theme::Node AddSchoolPanel(theme::Node screen);

}  // namespace gravlin
