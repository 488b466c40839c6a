/*
 * Drives the lesson screens from the manager's events. A briefing shows the lesson panel, a start
 * swaps it for the checklist and counters, judged criteria colour their rows, and a verdict brings
 * up the result panel. Button clicks go the other way, as calls to the manager. Subscriptions hang
 * on one Trackable, so hooking again replaces the earlier set. Checklist rows are found by the
 * address of their criterion, which must stay the same from the start of a lesson to its judging.
 */
#include "driving_school/screens/driving_school_ui.h"

#include <fmt/core.h>

#include "driving_school/lessons/driving_school_lesson_manager.h"
#include "platform/scene/scenes.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/widgets/button.h"

namespace gravlin::DrivingSchool {
namespace {

constexpr Color kBudgetHealthy{0.3f, 0.7f, 0.4f, 1};
constexpr Color kBudgetLow{0.9f, 0.7f, 0.2f, 1};
constexpr Color kBudgetSpent{0.85f, 0.2f, 0.2f, 1};

void Show(SceneObject* panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

}  // namespace

void DrivingSchoolUI::OnStart() {
    if (!manager) manager = Scene::Find<DrivingSchoolLessonManager>();
    // Repeated here because an earlier call has no effect while the manager is still unset.
    HookManager();
    HideAllPanels();
}

void DrivingSchoolUI::HookManager() {
    if (!manager) return;
    // Replacing the Trackable ends the subscriptions held by the one before it. Without this,
    // hooking in both OnEnable and OnStart would run every handler twice.
    const Trackable* hook = &hooks.emplace();
    manager->OnLessonBriefing.Subscribe(hook, [this](const auto& lesson) { HandleBriefing(lesson); });
    manager->OnLessonStarted.Subscribe(hook, [this](const auto& lesson) { HandleStarted(lesson); });
    manager->OnCriterionJudged.Subscribe(hook, [this](const auto& result) { HandleCriterionJudged(result); });
    manager->OnLessonEvaluated.Subscribe(hook, [this] { Show(hudPanel, false); });
    manager->OnLessonPassed.Subscribe(hook, [this] { ShowResult(true, ""); });
    manager->OnLessonFailed.Subscribe(hook,
                                      [this](auto&, auto&, const std::string& reason) { ShowResult(false, reason); });
    manager->OnDemeritAdded.Subscribe(hook, [this](int current, int max, auto&) { UpdateDemeritHUD(current, max); });
    manager->OnStallRegistered.Subscribe(hook, [this](int count, int max) { UpdateStallHUD(count, max); });
    manager->OnMovementCounted.Subscribe(hook, [this](int total, int max) { UpdateMovementHUD(total, max); });
    manager->OnTimeTick.Subscribe(hook, [this](float remaining) { UpdateTimeHUD(remaining); });
    if (statusFill) manager->OnInstantFail.Subscribe(hook, [this] { statusFill->color = kBudgetSpent; });
    // The button handlers are attached only past the null check above, which is why HandleRetry
    // and HandleNext use the manager without testing it.
    if (startButton) startButton->OnClick.Subscribe(hook, [this] { manager->CloseBriefing(); });
    if (retryButton) retryButton->OnClick.Subscribe(hook, [this] { HandleRetry(); });
    if (nextButton) nextButton->OnClick.Subscribe(hook, [this] { HandleNext(); });
    if (backToMenuButton) backToMenuButton->OnClick.Subscribe(hook, [this] { HandleBackToMenu(); });
}

void DrivingSchoolUI::HideAllPanels() const {
    for (SceneObject* panel : {lessonPanel, checklistPanel, hudPanel, resultPanel}) Show(panel, false);
}

void DrivingSchoolUI::HandleBriefing(const DrivingSchoolLesson& lesson) {
    // Clears whatever the last attempt left open, including its result panel, before the briefing
    // appears.
    HideAllPanels();
    Show(lessonPanel, true);
    SetText(lessonTitle, lesson.displayName);
    SetText(lessonBriefing, lesson.briefing);
    if (startButton) startButton->Object().SetActive(true);
}

void DrivingSchoolUI::HandleStarted(const DrivingSchoolLesson& lesson) {
    Show(lessonPanel, false);
    Show(checklistPanel, true);
    Show(hudPanel, true);
    BuildChecklist(lesson);
    // The text takes the zero given here, but the fill bar that this call also updates reads the
    // manager's own demerit count.
    UpdateDemeritHUD(0, lesson.maxDemerits);
    UpdateStallHUD(0, lesson.maxStalls);
    UpdateMovementHUD(0, lesson.maxMovements);
    UpdateTimeHUD(lesson.timeLimitSeconds);
}

void DrivingSchoolUI::BuildChecklist(const DrivingSchoolLesson& lesson) {
    ClearChecklist();
    if (!checklistContent || !checklistRowPrefab) return;
    // Must be a reference: the address taken below is the map key, and a copy would give an
    // address that no criterion result carries.
    for (const DrivingCriterion& criterion : lesson.criteria) {
        auto& row = Scene::Instantiate(checklistRowPrefab, {}, checklistContent).GetOrAdd<ChecklistRow>();
        row.Bind(criterion);
        rowsByCriterion[&criterion] = row;
    }
}

void DrivingSchoolUI::ClearChecklist() {
    // The exchange empties the map before any row is destroyed, so no entry is left pointing at a
    // dying row. The old map lives until the loop ends.
    for (const auto& [criterion, row] : std::exchange(rowsByCriterion, {}))
        if (row) row->Object().Destroy();
}

void DrivingSchoolUI::HandleCriterionJudged(const CriterionResult& result) {
    const auto found = rowsByCriterion.find(result.Criterion);
    // A criterion without a row is skipped, as happens when the checklist had no content object or
    // row template to build from.
    if (found == rowsByCriterion.end() || !found->second) return;
    result.Passed ? found->second->SetPassed() : found->second->SetFailed();
}

void DrivingSchoolUI::UpdateDemeritHUD(int current, int max) const {
    SetText(demeritText, fmt::format("Demerits: {}/{}", current, max));
    UpdateStatusFill();
}

void DrivingSchoolUI::UpdateStallHUD(int count, int max) const {
    SetText(stallText, fmt::format("Stalls: {}/{}", count, max));
}

void DrivingSchoolUI::UpdateMovementHUD(int total, int max) const {
    // A limit of zero or less blanks the text, so lessons that set no movement limit show no
    // counter.
    SetText(movementText, max > 0 ? fmt::format("Moves: {}/{}", total, max) : "");
}

void DrivingSchoolUI::UpdateTimeHUD(float remaining) const {
    // Fractions are dropped, so 75.9 s shows as 1:15 and 0.4 s as 0:00. At zero or below the text
    // is blank, which also covers lessons without a time limit.
    const int seconds = FloorToInt(remaining);
    SetText(timeText, remaining > 0 ? fmt::format("Time: {}:{:02}", seconds / 60, seconds % 60) : "");
}

void DrivingSchoolUI::UpdateStatusFill() const {
    // A maximum of zero would divide by zero below, so the bar is then left as it was.
    if (!statusFill || manager->DemeritMax() == 0) return;
    // The share of the budget still unspent: with a maximum of 12, 3 demerits leave 0.75
    // (healthy), 6 leave 0.5 (low) and 9 leave 0.25 (spent).
    const float left = 1 - static_cast<float>(manager->Demerits()) / static_cast<float>(manager->DemeritMax());
    statusFill->fillAmount = left;
    statusFill->color = left < 0.3f ? kBudgetSpent : left < 0.6f ? kBudgetLow : kBudgetHealthy;
}

void DrivingSchoolUI::ShowResult(bool passed, const std::string& reason) const {
    Show(checklistPanel, false);
    Show(resultPanel, true);
    SetText(resultHeadline, passed ? "PASS" : "FAIL");
    if (resultHeadline) resultHeadline->color = passed ? kPassColor : kFailColor;

    const std::string criteria = fmt::format("{}/{} criteria.", manager->PassedCount(), manager->LastResults().size());
    const std::string demerits = fmt::format("Demerits: {}/{}.", manager->Demerits(), manager->DemeritMax());
    // A pass adds the stall count. A fail puts the reason in the middle, or a general line when
    // there is none, as in "2/3 criteria. Try again. Demerits: 4/12."
    SetText(resultSubtext,
            passed ? fmt::format("{} {} Stalls: {}/{}.", criteria, demerits, manager->Stalls(), manager->StallMax())
                   : fmt::format("{} {} {}", criteria, reason.empty() ? "Try again." : reason, demerits));
    // Moving on is offered only after a pass.
    if (nextButton) nextButton->Object().SetActive(passed);
}

void DrivingSchoolUI::HandleRetry() {
    manager->StartLesson();
    Show(resultPanel, false);
}

void DrivingSchoolUI::HandleNext() {
    // A negative index means that no lesson follows, so the button leads back to the menu.
    if (manager->GetNextLessonIndex() < 0) return HandleBackToMenu();
    manager->SetLessonIndex(manager->GetNextLessonIndex());
    HandleRetry();
}

void DrivingSchoolUI::HandleBackToMenu() {
    // Checked here because this method is public and can be called without the hooks. The lesson
    // is aborted before the scene is changed.
    if (manager) manager->AbortLesson(false);
    if (!mainMenuSceneName.empty()) Scenes::Load(mainMenuSceneName);
}

}  // namespace gravlin::DrivingSchool
