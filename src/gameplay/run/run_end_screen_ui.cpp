/*
 * Shows the result when a timed run ends, records it, and leads on to a restart or the main menu.
 * OnStart hides the panel and subscribes to the run's two end events. HandleRunEnded fills in the
 * screen as for a single player, and HandleRunEndedForPlayers then turns it into a split-screen
 * result, so the second has to come after the first or its changes are overwritten. Both buttons
 * leave through SceneTransitionPayload and the loading scene.
 */
#include "gameplay/run/run_end_screen_ui.h"

#include "game_state/music/global_soundtrack_manager.h"
#include "game_state/online_match.h"
#include "game_state/quilmar_event_flyer.h"
#include "game_state/scene_transition_payload.h"
#include "game_state/settings/game_settings_manager.h"
#include "gameplay/narration/first_time_tip_manager.h"
#include "gameplay/progression/star_rating.h"
#include "gameplay/run/time_attack_manager.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/widgets/button.h"
#include "platform_client/bridge/tavrimo_game_bridge.h"

namespace gravlin {
namespace {

constexpr const char* kSource = "RunEndScreenUI";
// Indexed by the star rating, so ratings must stay within 0 to 3; a change to the scale needs a
// verdict for each value.
constexpr const char* kVerdictByStars[] = {"COME BACK HARDER", "KEEP PUSHING", "SOLID SESSION", "DRIFT KING RUN"};

void RaiseBest(const std::string& key, int value) {
    // An equal or lower value writes nothing: after a best of 3 stars, a run of 2 leaves the 3 in
    // place.
    if (value > Preferences::GetInt(key)) Preferences::SetInt(key, value);
}

void RecordRun(int finalScore) {
    const std::string eventId = ActiveEvent::Id();
    if (!eventId.empty()) {
        // Stars and score are raised apart, each against its own stored best, and saved once after
        // both.
        RaiseBest(keys::EventBestStars(eventId), StarRating(finalScore, ActiveEvent::TargetScore()));
        RaiseBest(keys::EventBestScore(eventId), finalScore);
        Preferences::Save();
    }
    // Queued even when no event is active; the id is then empty and only the local bests are
    // skipped.
    if (auto* bridge = TavrimoIntegration::TavrimoGameBridge::Instance())
        bridge->QueueRunResult(finalScore, eventId, Preferences::GetText(keys::kSelectedVehicleName),
                               Scenes::ActiveName());
}

}  // namespace

void RunEndScreenUI::OnStart() {
    SetPlayer2UIVisible(IsSplitScreenSession());
    if (endScreenPanel) endScreenPanel->SetActive(false);
    if (TimeAttackManager* run = TimeAttackManager::Instance()) {
        run->OnRunEnded.Subscribe(this, &RunEndScreenUI::HandleRunEnded);
        run->OnRunEndedForPlayers.Subscribe(this, &RunEndScreenUI::HandleRunEndedForPlayers);
    }
    if (restartButton) restartButton->OnClick.Subscribe(this, &RunEndScreenUI::RestartRun);
    if (exitButton) exitButton->OnClick.Subscribe(this, &RunEndScreenUI::GoToMainMenu);
}

void RunEndScreenUI::HandleRunEnded(int finalScore) {
    // Returns before RecordRun, so an online run neither changes the stored bests nor is queued
    // from here.
    if (OnlineMatch::IsActive())
        return Log::Info("[RunEndScreenUI] Online multiplayer match active — deferring to MultiplayerResultsScreenUI.");
    SetPlayer2UIVisible(false);
    if (endScreenPanel) endScreenPanel->SetActive(true);
    SetText(finalScoreText, "FINAL SCORE\n" + FormatGrouped(finalScore));
    ShowPerformanceFeedback(finalScore, targetScoreText, performanceLabelText, starImages);
    RecordRun(finalScore);
    // The buttons need a free pointer, so the cursor is unlocked and shown along with the panel.
    Input::SetCursorLocked(false);
    Input::SetCursorVisible(true);
}

void RunEndScreenUI::HandleRunEndedForPlayers(int player1Score, int player2Score) {
    SetPlayer2UIVisible(IsSplitScreenSession());
    if (!IsSplitScreenSession()) return;
    SetText(player2FinalScoreText, "PLAYER 2\n" + FormatGrouped(player2Score));
    // Player 1's heading changes only if player 2 has a score label; otherwise the text from
    // HandleRunEnded stays.
    if (player2FinalScoreText) SetText(finalScoreText, "PLAYER 1\n" + FormatGrouped(player1Score));
    // Player 2's score is only displayed: RecordRun is called with the final score alone.
    ShowPerformanceFeedback(player2Score, player2TargetScoreText, player2PerformanceLabelText, player2StarImages);
}

void RunEndScreenUI::ShowPerformanceFeedback(int finalScore, Label* targetLabel, Label* verdictLabel,
                                             const std::vector<Ref<Picture>>& stars) const {
    const int rating = StarRating(finalScore, ActiveEvent::TargetScore());
    SetText(targetLabel, "TARGET: " + FormatGrouped(ActiveEvent::TargetScore()) + " PTS");
    // A rating of 2 over three pictures fills indices 0 and 1 and leaves index 2 empty.
    for (int i = 0; i < std::ssize(stars); ++i)
        if (stars[i]) stars[i]->texture = i < rating ? starFilled : starEmpty;
    SetText(verdictLabel, kVerdictByStars[rating]);
}

void RunEndScreenUI::SetPlayer2UIVisible(bool visible) const {
    if (player2EndScreenRoot) player2EndScreenRoot->SetActive(visible);
    // Switched one by one as well as through the root, so the labels and stars follow even where
    // no root is set.
    for (const Label* label : {player2FinalScoreText, player2TargetScoreText, player2PerformanceLabelText})
        if (label) label->Object().SetActive(visible);
    for (const Picture* star : player2StarImages)
        if (star) star->Object().SetActive(visible);
}

void RunEndScreenUI::RestartRun() {
    if (OnlineMatch* match = OnlineMatch::Active()) {
        if (!match->IsLocalPlayerHost()) {
            Log::Warning("[RunEndScreenUI] Non-host client attempted to restart online match.");
            if (auto* tips = FirstTimeTipManager::Instance())
                tips->ShowTip("Only the host can restart an online match.");
            return;
        }
        // When the match restarts itself nothing more is done here; otherwise the host goes on to
        // the ordinary reload below.
        if (match->RestartMatch()) return;
    }
    // The target is the scene now active, so the same run loads again, with the event and vehicle
    // names read back from the preferences.
    SceneTransitionPayload::Launch({.TargetSceneName = Scenes::ActiveName(),
                                    .SourceSceneName = kSource,
                                    .EventName = Preferences::GetText(keys::kActiveEventName, "Event"),
                                    .VehicleName = Preferences::GetText(keys::kSelectedVehicleName, "Selected Vehicle"),
                                    .LoadingTip = "Reloading the run..."},
                                   loadingSceneName);
}

void RunEndScreenUI::GoToMainMenu() {
    // The match is left before the scene change is launched, so the player does not go to the menu
    // still in it.
    if (OnlineMatch* match = OnlineMatch::Current()) match->Leave();
    if (auto* soundtrack = GlobalSoundtrackManager::Instance()) soundtrack->PlayMainMenuMusic();
    SceneTransitionPayload::Launch({.TargetSceneName = mainMenuSceneName,
                                    .SourceSceneName = kSource,
                                    .EventName = "Main Menu",
                                    .LoadingTip = "Returning to the garage..."},
                                   loadingSceneName);
}

}  // namespace gravlin
