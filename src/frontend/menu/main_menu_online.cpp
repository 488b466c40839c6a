// The main menu's sign-in gate and its dealings with the party lobby.

#include "frontend/menu/main_menu_manager.h"
#include "frontend/party_lobby.h"
#include "frontend/widgets.h"
#include "platform/core/log.h"
#include "platform_client/auth/tavrimo_auth_manager.h"
#include "platform_client/bridge/tavrimo_game_bridge.h"

namespace gravlin {

using TavrimoIntegration::TavrimoAuthManager;
using TavrimoIntegration::TavrimoGameBridge;

// The status line is drawn once by hand because the subscription below reports only later changes.
// Both the subscription and the lobby's resume depend on what the scene holds: without an auth
// manager nothing is subscribed, yet a waiting party is still resumed.
void MainMenuManager::StartOnline() {
    RefreshOnlineStatus();
    if (auto* auth = TavrimoAuthManager::Instance()) {
        // While a sign-in is under way the line goes on asking for it.
        auth->OnAuthStateChanged.Subscribe(this, [this, auth] {
            // Leaving here while the sign-in is under way keeps `lobbyAwaitsSignIn` set, so the
            // request lasts until the attempt has ended one way or the other.
            if (auth->IsBusy()) return;
            RefreshOnlineStatus();
            // Online goes on where it stopped for the sign-in, unless that failed or the player has moved on.
            const bool stillOnMainPanel = !mainMenuPanel || mainMenuPanel->IsSelfActive();
            // The exchange has to come first in the condition. The flag is then cleared even when
            // the sign-in failed, and a later sign-in made for another reason does not open the
            // lobby.
            if (std::exchange(lobbyAwaitsSignIn, false) && IsAuthenticated() && stillOnMainPanel)
                OpenOnlineMultiplayer();
        });
    }
    // Read and cleared in one step, so that loading the menu again does not reopen a lobby the
    // player has left.
    if (!std::exchange(PartyLobby::ResumeLobbyOnMenuLoad(), false)) return;
    Log::Info("[MainMenuManager] Resuming party lobby from multiplayer session.");
    StartRoutine(ResumeLobbyDelayed());
}

Routine MainMenuManager::ResumeLobbyDelayed() {
    co_await NextFrame();
    OpenOnlineMultiplayer();
}

// Where there is an auth manager, its session alone decides. The bridge's token counts only in a
// scene without one.
bool MainMenuManager::IsAuthenticated() {
    if (const auto* auth = TavrimoAuthManager::Instance()) return auth->HasValidSession();
    return TavrimoGameBridge::Instance() && TavrimoGameBridge::Instance()->HasAccessToken();
}

void MainMenuManager::TriggerAuthFlow() {
    if (auto* auth = TavrimoAuthManager::Instance()) return auth->BeginSignIn();
    Log::Warning("[MainMenuManager] No TavrimoAuthManager found in scene.");
}

void MainMenuManager::RefreshOnlineStatus() {
    const auto* auth = TavrimoAuthManager::Instance();
    std::string status = "Sign in required";
    // A valid session wins over an old sign-in problem, and a problem wins over the plain request
    // to sign in.
    if (IsAuthenticated()) {
        status = auth ? auth->GetDisplayName() : "Player";
    } else if (auth && !auth->SignInProblem().empty()) {
        status = auth->SignInProblem();
    }
    SetText(onlineStatusText, "Online: " + status);
}

void MainMenuManager::OpenOnlineMultiplayer() {
    const bool inParty = lobbyController && lobbyController->IsInRoom();
    if (!inParty && !IsAuthenticated()) {
        Log::Info("[MainMenuManager] Not authenticated — sign in first.");
        SetText(onlineStatusText, "Sign in to Tavrimo to play online");
        // The account panel follows the sign-in, and offers its address should no browser come up.
        Show(accountPanel, true);
        // Set before the sign-in begins, so that a state change reported from within `BeginSignIn`
        // already finds it.
        lobbyAwaitsSignIn = true;
        return TriggerAuthFlow();
    }
    if (!lobbyController) {
        return Log::Warning(
            "[MainMenuManager] lobbyController is not assigned. Assign a MultiplayerLobbyController in the inspector.");
    }
    ShowOnly(nullptr);
    Show(accountPanel, false);
    lobbyController->OpenLobby();
}

void MainMenuManager::OpenEventSelectionForLobby(PartyLobby& caller) {
    ShowOnly(eventFlyerSelectionPanel);
    lobbyCallerContext = caller;
}

void MainMenuManager::OpenVehicleSelectForLobby(PartyLobby& caller) {
    // Stored before the panel opens, so the caller is already known to whatever runs during the
    // opening.
    lobbyCallerContext = caller;
    OpenVehicleSelect();
}

void MainMenuManager::HandBackToLobby() {
    ShowOnly(nullptr);
    PlayCameraState(mainMenuCameraState);
    // Needs a caller stored by one of the two methods above. The context is emptied before the
    // call, so a lobby that borrows a panel again from inside `ReturnToLobby` keeps its new entry.
    std::exchange(lobbyCallerContext, nullptr)->ReturnToLobby();
}

void MainMenuManager::CloseLobbyAndRestoreMainMenu() {
    Show(accountPanel, false);
    ShowOnly(mainMenuPanel);
    lobbyCallerContext = nullptr;
    PlayCameraState(mainMenuCameraState);
    // `OpenOnlineMultiplayer` may have left its sign-in prompt in this line.
    RefreshOnlineStatus();
}

}  // namespace gravlin
