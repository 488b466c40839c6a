/*
 * Checks where the instructor finds the words for a key: first in the lesson passed to Say, then
 * among the fallback lines. The caption label receives the result, and the tests read it back from
 * there.
 */
#include "driving_school/instructor/driving_school_instructor.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "support/engine_test.h"

namespace gravlin::DrivingSchool {
namespace {

using InstructorTest = EngineTest;

TEST_F(InstructorTest, ALessonsOwnLineAnswersOnlyItsExactKeyAndOnlyForThatLesson) {
    auto& instructor = Scene::CreateWith<DrivingSchoolInstructor>("instructor");
    instructor.legacyCaptionText = Scene::CreateWith<Label>("caption");
    instructor.SeedDefaultFallbacks();
    // "Good" differs from the key "good" only in its capital, so the third case must pass it over
    // and show the built-in line.
    const DrivingSchoolLesson own{.voiceLines = {{"intro", "Hands at ten and two."}, {"Good", "Shouty."}}};
    const DrivingSchoolLesson plain;

    const struct {
        const char* key;
        const DrivingSchoolLesson* lesson;
        const char* caption;
    } cases[] = {
        {"intro", &own, "Hands at ten and two."},
        {"intro", &plain, "Right. Seat. Mirrors. Belt. Do it properly."},
        {"good", &own, "Sharp. Continue."},
        {"intro", nullptr, "Right. Seat. Mirrors. Belt. Do it properly."},
    };
    for (const auto& c : cases) {
        instructor.Say(c.key, c.lesson);
        EXPECT_EQ(instructor.legacyCaptionText->text, c.caption) << c.key;
    }
}

TEST_F(InstructorTest, LinesFromTheSceneLeaveOutEveryBuiltInOne) {
    auto& instructor = Scene::CreateWith<DrivingSchoolInstructor>("instructor");
    instructor.legacyCaptionText = Scene::CreateWith<Label>("caption");
    // These must be in place before the seeding, which fills only an empty list. With one line
    // present nothing is added, so "intro" finds no words.
    instructor.fallbackLines = {{"pass", "Well driven."}};
    instructor.SeedDefaultFallbacks();
    instructor.Say("intro", nullptr);
    EXPECT_EQ(instructor.legacyCaptionText->text, "");
    instructor.Say("pass", nullptr);
    EXPECT_EQ(instructor.legacyCaptionText->text, "Well driven.");
    ASSERT_EQ(instructor.fallbackLines.size(), 1u);
}

}  // namespace
}  // namespace gravlin::DrivingSchool
