/*
 * Declares the menu component together with the preference keys that carry a launch across the
 * scene change. OpenLesson and OpenFirstUnlockedLesson both end in Launch, while the static
 * readers need no instance, so the loaded scene can use them without this component.
 */
#pragma once

#include <string>

#include "game_state/scene_names.h"
#include "platform/scene/component.h"

namespace gravlin::DrivingSchool {

/// The main menu's way into the school: it stores the chosen lesson and loads the school's scene.
class DrivingSchoolMenuEntry : public Component {
public:
    // Writer and readers share these keys; after a change of text, values stored under the old one
    // are no longer found.
    static constexpr const char* SceneNameKey = "DrivingSchool_SceneName";
    static constexpr const char* SelectedLessonIndexKey = "DrivingSchool_SelectedLessonIndex";
    static constexpr const char* ActiveEventIdKey = "DrivingSchool_ActiveEventId";
    static constexpr const char* kDefaultEventId = "driving_school";

    std::string defaultSceneName = kDrivingSchoolScene;
    std::string drivingSchoolEventId = kDefaultEventId;

    void OpenLesson(int lessonIndex, const std::string& sceneName = "") const { Launch(lessonIndex, sceneName); }
    // Passes no scene name, so Launch falls back to defaultSceneName.
    void OpenFirstUnlockedLesson() const { OpenLesson(FirstLessonNotPassed()); }
    void Launch(int lessonIndex, const std::string& sceneName) const;

    /// 0 once all are passed.
    static int FirstLessonNotPassed();
    static std::string ResolveLessonIdFromPrefs(int lessonIndex);
    static int ResolveLessonCountFromPrefs();
    static int GetRequestedLessonIndex(int fallback);
    static std::string GetRequestedSceneName(const std::string& fallback);
    static std::string GetDrivingSchoolEventId();
};

}  // namespace gravlin::DrivingSchool
