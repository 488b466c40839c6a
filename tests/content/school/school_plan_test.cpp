/*
 * Parses a valid lesson, then the same text with one piece replaced, and compares the whole error
 * message.
 */
#include "content/school/school_plan.h"

#include <gtest/gtest.h>

#include "platform/core/text.h"

namespace gravlin::school {
namespace {

TEST(SchoolPlan, ADamagedLessonNamesItselfAndTheField) {
    const GroundsPlan grounds{.zones = {{"bay", {}}}};
    const std::string good = R"({"lessonId": "park", "displayName": "Park", "start": [0, 0],
                                 "criteria": [{"criterionId": "in", "displayName": "In", "zone": "bay"}]})";
    // Shows that the unchanged text parses, so each error below comes from its replacement.
    EXPECT_TRUE(ParseLesson(good, "park", grounds));

    // Quotes and case confine a replacement: "park" with its quotes hits the lessonId but not the
    // displayName "Park".
    const std::array<const char*, 3> cases[] = {
        {"\"bay\"", "\"moat\"", "Lesson 'park': field 'criteria[0].zone' names the missing zone 'moat'"},
        {"\"zone\"", "\"area\"", "Lesson 'park': field 'criteria[0].zone' is missing"},
        {"\"park\"", "\"fly\"", "Lesson 'park': field 'lessonId' has the unknown id 'fly'"},
    };
    for (const auto& [from, to, error] : cases)
        EXPECT_EQ(ParseLesson(ReplaceAll(good, from, to), "park", grounds).Error(), error);
}

}  // namespace
}  // namespace gravlin::school
