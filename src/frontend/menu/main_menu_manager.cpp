/*
 * Moves the player between the main, flyer and vehicle panels and starts the run. The usual path
 * leads from PlayGame through SelectAndLaunchEvent to the showroom, then through
 * ConfirmVehicleAndLaunchMatch to LaunchMatch, which hands a SceneTransitionPayload to the loading
 * scene. While lobbyCallerContext is set, picking an event or a vehicle, or backing out, returns
 * to the party lobby instead.
 */
#include "frontend/menu/main_menu_manager.h"

#include "frontend/menu/local_game_mode.h"
#include "frontend/menu/menu_camera_animator.h"
#include "frontend/party_lobby.h"
#include "frontend/settings/settings_menu_manager.h"
#include "frontend/showroom/vehicle_selection_manager.h"
#include "frontend/widgets.h"
#include "game_state/music/global_soundtrack_manager.h"
#include "game_state/online_match.h"
#include "game_state/quilmar_event_flyer.h"
#include "game_state/scene_transition_payload.h"
#include "game_state/settings/game_settings_manager.h"
#include "gameplay/progression/drift_king_progression_manager.h"
#include "platform/application.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/widgets/button.h"
#include "platform_client/bridge/tavrimo_game_bridge.h"

namespace gravlin {
namespace {

using TavrimoIntegration::TavrimoGameBridge;

constexpr const char* kFirstEventId = "borrowdale_main_gate";
constexpr float kCameraBlend = 0.15f;  ///< part of the camera state's length

// Empty text means there is nothing to announce and keeps the popup closed. A player with no
// acknowledged rank counts as "Rookie", so that rank is not news.
std::string UnlockNews(const DriftKingProgressionManager& progression) {
    std::string news;
    const std::string rank = progression.CurrentRankName();
    if (!EqualsIgnoreCase(rank, Preferences::GetText(keys::kLastAcknowledgedRank, "Rookie")))
        news += fmt::format("🏆 RANK UP: {}!\n", ToUpper(rank));

    const std::vector<int> vehicles = progression.GetUnacknowledgedVehicles();
    if (vehicles.empty()) return news;
    // The blank line is added only when a rank line stands above the vehicles.
    if (!news.empty()) news += '\n';
    news += "🚗 NEW VEHICLES UNLOCKED:\n";
    for (const int index : vehicles) news += fmt::format("- {}\n", ToUpper(progression.GetVehicleName(index)));
    return news;
}

}  // namespace

void MainMenuManager::OnStart() {
    Show(accountPanel, false);
    Show(unlockPopupPanel, false);
    ShowOnly(mainMenuPanel);

    if (closeUnlockPopupButton) closeUnlockPopupButton->OnClick.Subscribe(this, &MainMenuManager::CloseUnlockPopup);
    if (settingsButton) settingsButton->OnClick.Subscribe(this, OpenSettingsMenu);
    if (onlineMultiplayerButton)
        onlineMultiplayerButton->OnClick.Subscribe(this, &MainMenuManager::OpenOnlineMultiplayer);

    // Must follow the hiding of the popup above, or the news would be closed as soon as it opened.
    CheckForNewUnlocks();
    RefreshModeIndicator();
    StartOnline();
    // Whichever way the player came back, from a lesson, a run or a match, the menu has its own music and level.
    if (auto* soundtrack = GlobalSoundtrackManager::Instance()) soundtrack->PlayMainMenuMusic();
}

void MainMenuManager::ShowOnly(const SceneObject* panel) {
    // Read before the loop below, which changes the panel's active state.
    const bool leavesShowroom = vehicleSelectPanel && vehicleSelectPanel->IsSelfActive() && panel != vehicleSelectPanel;
    for (SceneObject* step : {mainMenuPanel, eventFlyerSelectionPanel, vehicleSelectPanel}) Show(step, step == panel);
    // The turntable stays in view behind every panel, so it must not keep a car that was only browsed.
    if (leavesShowroom && Showroom()) Showroom()->ShowSelectedVehicle();
}

void MainMenuManager::PlayGame() {
    ShowOnly(eventFlyerSelectionPanel);
}

void MainMenuManager::CloseEventFlyerSelection() {
    if (lobbyCallerContext) return HandBackToLobby();
    ShowOnly(mainMenuPanel);
}

// Starts no run itself: it records the event, then opens the showroom or returns to the lobby. A
// null flyer changes nothing.
void MainMenuManager::SelectAndLaunchEvent(std::shared_ptr<const QuilmarEventFlyer> selectedFlyer) {
    if (!selectedFlyer) return;
    activeSelectedFlyer = selectedFlyer;
    ActiveEvent::Store(*selectedFlyer);
    if (auto* bridge = TavrimoGameBridge::Instance()) {
        bridge->SetSelectedEvent(selectedFlyer->eventId);
        bridge->RequestBackgroundSync();
    }
    if (!lobbyCallerContext) return OpenVehicleSelect();
    // The lobby learns of the event before it gets control back, while its reference is still set.
    lobbyCallerContext->OnEventSelectedForLobby(*selectedFlyer);
    HandBackToLobby();
}

VehicleSelectionManager* MainMenuManager::Showroom() {
    // Searches the scene only while the reference is empty, then keeps what it found. The result
    // can still be null, so callers check it.
    if (!vehicleSelectionManager) vehicleSelectionManager = Scene::Find<VehicleSelectionManager>();
    return vehicleSelectionManager;
}

void MainMenuManager::OpenVehicleSelect() {
    ShowOnly(vehicleSelectPanel);
    if (auto* showroom = Showroom()) showroom->InitializeForSelection();
    PlayCameraState(vehicleSelectCameraState);
}

void MainMenuManager::CloseVehicleSelect() {
    // Going back from player 2's choice returns to player 1's and leaves the panel open.
    if (Showroom() && Showroom()->IsSelectingPlayer2()) return Showroom()->SwitchToPlayer1Selection();
    if (lobbyCallerContext) return HandBackToLobby();
    ShowOnly(eventFlyerSelectionPanel);
    PlayCameraState(mainMenuCameraState);
}

// A missing showroom does not block either path. With one, a false answer from it keeps the player
// in the vehicle panel: for the lobby when the shown vehicle cannot be selected, otherwise until
// all have chosen.
void MainMenuManager::ConfirmVehicleAndLaunchMatch() {
    VehicleSelectionManager* showroom = Showroom();
    if (lobbyCallerContext) {
        if (!showroom || showroom->TrySelectCurrentVehicle()) HandBackToLobby();
    } else if (!showroom || showroom->ConfirmUntilAllHaveChosen()) {
        LaunchMatch();
    }
}

void MainMenuManager::LaunchMatch() {
    ShowOnly(nullptr);
    CommitLocalGameMode();
    // This run uses the local mode just committed, so a current online match is cleared and left
    // before the scene changes.
    if (OnlineMatch* match = OnlineMatch::Current()) {
        match->ClearPendingMatch();
        match->Leave();
    }
    PlayCameraState(mainMenuCameraState);

    // With no event stored, the run falls back to the first event.
    const std::string eventId = ActiveEvent::Id(kFirstEventId);
    const std::string shownVehicle = Showroom() ? Showroom()->GetCurrentVehicleName() : "Selected Vehicle";
    // These are the fallback values. The event name is the stored one, or else the id; the vehicle
    // name is the stored one, or else the one on show. The flyer and the bridge may replace some
    // of them below.
    SceneTransitionPayload transition{
        .TargetSceneName = playSceneName,
        .SourceSceneName = kMainMenuScene,
        .EventName = Preferences::GetText(keys::kActiveEventName, eventId),
        .VehicleName = Preferences::GetText(keys::kSelectedVehicleName, shownVehicle),
        .LoadingTip = defaultLoadingTip,
    };
    // Null if no flyer was picked in this menu; the stored event name then stands and no
    // background art is passed on.
    if (activeSelectedFlyer) {
        if (!activeSelectedFlyer->eventName.empty()) transition.EventName = activeSelectedFlyer->eventName;
        transition.BackgroundArt = activeSelectedFlyer->flyerStreetArt;
    }
    if (auto* bridge = TavrimoGameBridge::Instance()) {
        bridge->SetSelectedVehicle("", transition.VehicleName);
        // A tip from the bridge replaces the default only if it has text.
        if (const auto tip = bridge->TryGetLoadingTip(); tip && !tip->empty()) transition.LoadingTip = *tip;
    }
    if (auto* soundtrack = GlobalSoundtrackManager::Instance()) soundtrack->PlayGameplayMusic(eventId);
    // Comes last because it moves the payload away, and the bridge still needs the vehicle name
    // from it.
    SceneTransitionPayload::Launch(std::move(transition), loadingSceneName);
}

void MainMenuManager::PlayCameraState(const std::string& stateName) {
    if (menuCameraAnimator) menuCameraAnimator->CrossFade(stateName, kCameraBlend);
}

void MainMenuManager::SetMultiplayerMode(bool isMultiplayer) {
    StoreLocalGameMode(isMultiplayer);
    // Entering split screen forgets player 2's earlier vehicle, so it cannot carry over into the
    // new session. Switching to single player leaves it stored.
    if (isMultiplayer) Preferences::Delete(keys::kSelectedVehicleIndexP2);
    Preferences::Save();
    RefreshModeIndicator();
}

void MainMenuManager::SetPlayer2Vehicle(int vehicleIndex) {
    Preferences::SetInt(keys::kSelectedVehicleIndexP2, vehicleIndex);
    Preferences::Save();
}

void MainMenuManager::RefreshModeIndicator() {
    const bool split = IsSplitScreenSession();
    if (modeIndicatorText) {
        modeIndicatorText->text = split ? "MODE: LOCAL MULTIPLAYER" : "MODE: SINGLE PLAYER";
        modeIndicatorText->color = split ? localMultiplayerModeColor : singlePlayerModeColor;
    }
    // Raised even when there is no label, so other listeners still follow the mode.
    OnModeShown.Raise(split);
}

void MainMenuManager::ToggleAccountPanel() {
    if (accountPanel) accountPanel->SetActive(!accountPanel->IsSelfActive());
}

void MainMenuManager::OpenSettingsMenu() {
    if (auto* settings = Scene::Find<SettingsMenuManager>()) return settings->Open();
    Log::Warning("[MainMenuManager] No SettingsMenuManager found in scene.");
}

void MainMenuManager::ExitGame() {
    Log::Info("Exiting Game...");
    Application::Quit();
}

void MainMenuManager::CheckForNewUnlocks() {
    const auto* progression = DriftKingProgressionManager::Instance();
    // Without a popup to show them in, the unlocks are not acknowledged and stay pending.
    if (!progression || !unlockPopupPanel || !unlockPopupText) return;
    std::string news = UnlockNews(*progression);
    if (news.empty()) return;
    unlockPopupText->text = std::move(news);
    unlockPopupPanel->SetActive(true);
}

// News counts as seen only when the popup is closed. Leaving the menu with it open brings the same
// news back next time.
void MainMenuManager::CloseUnlockPopup() {
    Show(unlockPopupPanel, false);
    const auto* progression = DriftKingProgressionManager::Instance();
    if (!progression) return;
    // Stores the rank held at the moment of closing, which UnlockNews compares with on the next
    // start.
    Preferences::SetText(keys::kLastAcknowledgedRank, progression->CurrentRankName());
    for (const int index : progression->GetUnacknowledgedVehicles()) progression->AcknowledgeVehicle(index);
    Preferences::Save();
}

}  // namespace gravlin
