/*
 * Lays out the driving school's menu page: a badge for the certificate, a row for each lesson of
 * the plan and two buttons at the foot. Progress is read once, while the panel is built, and
 * turned into badges. Clicks on lessons go to a `DrivingSchoolMenuEntry` on the page itself. The
 * caller gets the page hidden and decides when it shows.
 */
#include <fmt/core.h>

#include "content/school/school_plan.h"
#include "content/screens/school_screens.h"
#include "driving_school/entry/blue_paper_unlock.h"
#include "driving_school/entry/driving_school_menu_entry.h"

namespace gravlin {

using namespace DrivingSchool;

theme::Node AddSchoolPanel(theme::Node screen) {
    const theme::Node window = screen.Modal("SchoolPanel").Width(860).Gap(10);
    const theme::Node page = window.Parent().Hidden();
    auto& entry = page.Object().Add<DrivingSchoolMenuEntry>();
    // May be null; the tests below then read as nothing earned and nothing passed.
    const BluePaperUnlock* progress = BluePaperUnlock::Instance();
    // Holds the page by value, as the handlers run after this function has returned.
    const auto close = [page] { page.Hidden(); };
    page.OnCancel(&entry, close);

    const theme::Node head = window.Row().Align(Anchor::Left).Pad({0, 0, 0, 12});
    head.Heading("Driving School").Grow();
    const bool certified = progress && progress->IsEarned();
    head.Badge(certified ? "🏆 Blue paper earned" : "No blue paper yet",
               certified ? Color::Hex(0x1F5FC4) : theme::kControl);

    const auto& lessons = school::TheSchoolPlan().lessons;
    for (int index = 0; index < std::ssize(lessons); ++index) {
        const DrivingSchoolLesson& lesson = lessons[index].lesson;
        const bool passed = progress && progress->IsLessonUnlocked(lesson.lessonId);
        const theme::Node row = window.Row().Align(Anchor::Left);
        // The label counts from 1 and `OpenLesson` from 0, so the row that reads "1" opens lesson
        // 0. `index` is captured by value, or the handler would refer to a loop variable that is
        // gone.
        row.Button(fmt::format("{}  {}", index + 1, lesson.displayName))
            .Named("Lesson_" + lesson.lessonId)
            .Compact()
            .Grow()
            .OnClick(&entry, [&entry, index] { entry.OpenLesson(index); });
        row.Badge(passed ? "✓ Passed" : "—", passed ? theme::kGood : theme::kTint).Width(170);
    }

    const theme::Node buttons = window.Row().Pad({0, 16, 0, 0});
    buttons.Button("Close").Grow().OnClick(&entry, close);
    buttons.Button("Next Lesson")
        .Primary()
        .Grow(2)
        .FocusFirst()
        .OnClick(&entry, &DrivingSchoolMenuEntry::OpenFirstUnlockedLesson);
    return page;
}

}  // namespace gravlin
