/*
 * Declares the screen component that ties optional widgets to a lesson manager. Its hooks follow
 * the component's enabled state: enabling subscribes, disabling drops the lot, and OnStart hooks
 * once more after looking for a manager. The checklist rows are kept between events so that a
 * judged criterion can find its row.
 */
#pragma once

#include <map>

#include "driving_school/screens/checklist_row.h"
#include "game_state/scene_names.h"
#include "platform/scene/scene.h"

namespace gravlin {
class Button;
}

namespace gravlin::DrivingSchool {

class DrivingSchoolLessonManager;

/// The school's briefing, checklist, counters and result, following the lesson manager.
class DrivingSchoolUI : public Component {
public:
    // Every widget is optional.
    Ref<SceneObject> lessonPanel;
    Ref<Label> lessonTitle;
    Ref<Label> lessonBriefing;
    Ref<Button> startButton;
    Ref<SceneObject> checklistPanel;
    Ref<SceneObject> checklistContent;
    // Copied once for each criterion; a copy that has no ChecklistRow is given one.
    ObjectTemplate checklistRowPrefab;
    Ref<SceneObject> hudPanel;
    Ref<Label> demeritText;
    Ref<Label> stallText;
    Ref<Label> movementText;
    Ref<Label> timeText;
    Ref<Picture> statusFill;
    Ref<SceneObject> resultPanel;
    Ref<Label> resultHeadline;
    Ref<Label> resultSubtext;
    Ref<Button> retryButton;
    Ref<Button> nextButton;
    Ref<Button> backToMenuButton;
    Ref<DrivingSchoolLessonManager> manager;  ///< found when not set
    std::string mainMenuSceneName = kMainMenuScene;

    void HandleBackToMenu();

private:
    // Needed besides OnStart, because disabling drops the subscriptions and a later enabling must
    // bring them back.
    void OnEnable() override { HookManager(); }
    void OnStart() override;
    void OnDisable() override { UnhookManager(); }
    void HookManager();
    // Destroying the Trackable is what unsubscribes, so no event has to be named here.
    void UnhookManager() { hooks.reset(); }

    void HandleBriefing(const DrivingSchoolLesson& lesson);
    void HandleStarted(const DrivingSchoolLesson& lesson);
    void HandleCriterionJudged(const CriterionResult& result);
    void HandleRetry();
    void HandleNext();
    void HideAllPanels() const;
    void BuildChecklist(const DrivingSchoolLesson& lesson);
    void ClearChecklist();
    void UpdateDemeritHUD(int current, int max) const;
    void UpdateStallHUD(int count, int max) const;
    void UpdateMovementHUD(int total, int max) const;
    void UpdateTimeHUD(float remaining) const;
    void UpdateStatusFill() const;
    void ShowResult(bool passed, const std::string& reason) const;

    std::optional<Trackable> hooks;  ///< holds every subscription, so that they end together
    // Keys point into the criteria of the started lesson and are compared by address. The map is
    // rebuilt at each start.
    std::map<const DrivingCriterion*, Ref<ChecklistRow>> rowsByCriterion;
};

}  // namespace gravlin::DrivingSchool
