#pragma once

#include <memory>
#include <string>

#include "game_state/scene_names.h"
#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace gravlin {

class Button;
class Label;
class MenuCameraAnimator;
class PartyLobby;
class VehicleSelectionManager;
struct QuilmarEventFlyer;

/// Leads from the main panel through the flyers and the showroom into a run, or into the party lobby, which may
/// borrow both steps. Every reference may be missing.
class MainMenuManager : public Component {
public:
    std::string playSceneName = kArenaScene;
    Ref<PartyLobby> lobbyController;
    std::string loadingSceneName = kLoadingScene;

    Ref<SceneObject> mainMenuPanel;
    Ref<SceneObject> vehicleSelectPanel;
    Ref<SceneObject> eventFlyerSelectionPanel;
    Ref<SceneObject> accountPanel;
    Ref<VehicleSelectionManager> vehicleSelectionManager;

    Ref<Label> modeIndicatorText;
    Color singlePlayerModeColor{0.25f, 0.9f, 0.45f, 1};
    Color localMultiplayerModeColor{0.25f, 0.55f, 1, 1};

    Ref<SceneObject> unlockPopupPanel;
    Ref<Label> unlockPopupText;
    Ref<Button> closeUnlockPopupButton;
    Ref<Button> settingsButton;

    Ref<MenuCameraAnimator> menuCameraAnimator;
    std::string mainMenuCameraState = "MainMenu";
    std::string vehicleSelectCameraState = "VehicleSelect";
    std::string defaultLoadingTip = "Drifting is the main source of Dx. Hold a clean angle and stay in control.";

    Ref<Label> onlineStatusText;
    Ref<Button> onlineMultiplayerButton;

    void PlayGame();
    void CloseEventFlyerSelection();
    void SelectAndLaunchEvent(std::shared_ptr<const QuilmarEventFlyer> selectedFlyer);
    void CloseVehicleSelect();
    void ConfirmVehicleAndLaunchMatch();

    void SetMultiplayerMode(bool isMultiplayer);
    static void SetPlayer2Vehicle(int vehicleIndex);
    void ToggleAccountPanel();
    static void OpenSettingsMenu();
    void CloseUnlockPopup();
    static void ExitGame();

    void OpenOnlineMultiplayer();
    void OpenEventSelectionForLobby(PartyLobby& caller);
    void OpenVehicleSelectForLobby(PartyLobby& caller);
    void CloseLobbyAndRestoreMainMenu();

    Event<bool /*isMultiplayer*/> OnModeShown;

private:
    void OnStart() override;

    /// Shows one of the main, flyer and vehicle panels, or none of them.
    void ShowOnly(const SceneObject* panel);
    void OpenVehicleSelect();
    VehicleSelectionManager* Showroom();
    void PlayCameraState(const std::string& stateName);
    void LaunchMatch();
    void CheckForNewUnlocks();
    void RefreshModeIndicator();

    void StartOnline();
    static bool IsAuthenticated();
    static void TriggerAuthFlow();
    void RefreshOnlineStatus();
    Routine ResumeLobbyDelayed();
    void HandBackToLobby();

    std::shared_ptr<const QuilmarEventFlyer> activeSelectedFlyer;
    Ref<PartyLobby> lobbyCallerContext;  ///< set while the lobby has borrowed the flyers or the showroom
    bool lobbyAwaitsSignIn = false;      ///< Online was pressed while signed out
};

}  // namespace gravlin
