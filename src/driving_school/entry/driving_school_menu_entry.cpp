/*
 * Hands the choice of lesson from the menu to the driving school scene through stored preferences.
 * Launch writes the scene, lesson index and event, then loads the scene; the static getters read
 * them back, so the two scenes need no shared object. FirstLessonNotPassed supplies the index when
 * no lesson was chosen.
 */
#include "driving_school/entry/driving_school_menu_entry.h"

#include "driving_school/entry/blue_paper_unlock.h"
#include "game_state/preference_keys.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"

namespace gravlin::DrivingSchool {
namespace {

// The position is the lesson index, so order and ids have to agree with the lesson set that the
// manager runs.
constexpr const char* kLessonIds[] = {"cockpit_drill", "parallel_park", "three_point", "reverse_alley",
                                      "hill_start",    "mock_test",     "final_vid"};

}  // namespace

void DrivingSchoolMenuEntry::Launch(int lessonIndex, const std::string& sceneName) const {
    const std::string& scene = sceneName.empty() ? defaultSceneName : sceneName;
    Preferences::SetText(SceneNameKey, scene);
    Preferences::SetInt(SelectedLessonIndexKey, lessonIndex);
    Preferences::SetText(ActiveEventIdKey, drivingSchoolEventId);
    Preferences::SetText(keys::kActiveEventId, drivingSchoolEventId);
    Preferences::SetText(keys::kActiveEventName, "Driving School");
    // Saved before the load, as the next scene reads its lesson from here.
    Preferences::Save();
    Scenes::Load(scene);
}

int DrivingSchoolMenuEntry::FirstLessonNotPassed() {
    const BluePaperUnlock* progress = BluePaperUnlock::Instance();
    // Without a progress object the loop is skipped and 0 is returned. If the first two ids are
    // reported and the third is not, the result is 2.
    for (int index = 0; progress && index < ResolveLessonCountFromPrefs(); ++index)
        if (!progress->IsLessonUnlocked(kLessonIds[index])) return index;
    return 0;
}

std::string DrivingSchoolMenuEntry::ResolveLessonIdFromPrefs(int lessonIndex) {
    const bool known = lessonIndex >= 0 && lessonIndex < ResolveLessonCountFromPrefs();
    // An index outside the table still gets an id: 7 gives "lesson_7".
    return known ? kLessonIds[lessonIndex] : "lesson_" + std::to_string(lessonIndex);
}

int DrivingSchoolMenuEntry::ResolveLessonCountFromPrefs() {
    return std::ssize(kLessonIds);
}
int DrivingSchoolMenuEntry::GetRequestedLessonIndex(int fallback) {
    return Preferences::GetInt(SelectedLessonIndexKey, fallback);
}
std::string DrivingSchoolMenuEntry::GetRequestedSceneName(const std::string& fallback) {
    return Preferences::GetText(SceneNameKey, fallback);
}
std::string DrivingSchoolMenuEntry::GetDrivingSchoolEventId() {
    return Preferences::GetText(ActiveEventIdKey, kDefaultEventId);
}

}  // namespace gravlin::DrivingSchool
