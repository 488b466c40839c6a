#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "frontend/party_lobby.h"
#include "game_state/scene_names.h"
#include "platform/scene/scene.h"
#include "platform_client/rooms/room_records.h"

namespace gravlin {
class Button;
class Dropdown;
class Label;
class MainMenuManager;
class TextField;
}  // namespace gravlin

namespace gravlin::TavrimoIntegration {
class TavrimoMultiplayerRoomClient;
}

namespace gravlin::TavrimoIntegration::UI {

/// The main menu's page where a party gathers in a platform race room, readies up and launches its match. It makes the
/// game's one room client, which outlives the menu so that the party comes back to the same room after each race.
/// Every reference may be missing.
class MultiplayerLobbyController : public PartyLobby {
public:
    Ref<MainMenuManager> mainMenuManager;
    Ref<SceneObject> lobbyRootPanel;

    Ref<SceneObject> createJoinSubPanel;
    Ref<TextField> joinCodeInput;
    Ref<Dropdown> launchModeDropdown;  ///< options: auto, p2p, dedicated
    int maxPlayers = 4;                ///< of a room made here
    bool privateRoom = true;

    Ref<SceneObject> lobbyStatusSubPanel;
    Ref<Label> roomCodeText;
    Ref<Label> eventInfoText;
    Ref<Label> memberCountText;
    Ref<Label> statusText;
    Ref<SceneObject> memberListContainer;
    ObjectTemplate memberRowPrefab;  ///< carries a `LobbyRoomMemberRowUI`

    Ref<Button> selectEventButton;
    Ref<Button> selectVehicleButton;
    Ref<Button> startMatchButton;
    Ref<Button> readyButton;
    Ref<Button> unreadyButton;
    Ref<Button> leaveRoomButton;
    Ref<Button> closeRoomButton;
    Ref<Button> backToMainMenuButton;
    Ref<Button> exitLobbyStatusButton;

    /// The events that a room may hold. A room's event is raced as its flyer has it, whatever a member chose last.
    std::vector<std::shared_ptr<const QuilmarEventFlyer>> eventFlyers;

    std::string raceSceneName = kArenaScene;
    std::string launchModeOverride = "auto";  ///< when there is no dropdown

    bool IsInRoom() const override;
    void OpenLobby() override;
    void ReturnToLobby() override;
    void OnEventSelectedForLobby(const QuilmarEventFlyer& flyer) override;

    void CreateRoom();
    void JoinByCode();
    void SetReady();
    void SetUnready();
    void LeaveRoom();
    void CloseRoom();
    void LaunchRoom();
    void OnSelectEventClicked();
    void OnSelectVehicleClicked();
    void CloseLobbyAndReturnToMainMenu();

    /// Whether the local player owns the room, and so leads the party.
    bool DetermineIsHost() const;
    std::string LaunchMode() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// The shared client, made on first use. None when this player has no usable id.
    TavrimoMultiplayerRoomClient* EnsureClient();
    /// Runs a room call, and puts its failure on the status line.
    bool TryRun(const std::function<void()>& call);
    /// Says why, and puts what needs the services out of reach until they answer again.
    void ShowServicesUnreachable(const std::string& reason);
    void ServicesAnswered();
    /// Tells the services of the rooms that were let go of while they could not be reached. False while they still
    /// cannot be, with the reason.
    bool SettleDepartures(std::string& reason);
    /// `message` is for the log, `reason` for the status line.
    void PollFailed(const std::string& message, const std::string& reason, bool unreachable);
    /// Leaving must not wait for the services: when they cannot be told, the room is let go of here all the same.
    void LetGoIfUnreachable(TavrimoMultiplayerRoomClient& client);
    void SetStatus(const std::string& message);

    void StartPolling();
    void StopPolling();
    Routine PollRoutine();

    void HandleSnapshotChanged(const SharedRoomSnapshot& room);
    void LeaveClosedRoom();
    /// True, once the lobby has let go, when the platform says that the room this player is in no longer exists.
    bool LeaveIfGone(const TavrimoRoomException& error);
    void HandleEventReceived(const TavrimoRaceRoomEvent& entry);
    void HandleMatchLaunched(const TavrimoLaunchResult& launch);
    void SyncHostElection(const TavrimoRaceRoomSnapshot& room) const;
    bool IsMatchLive(const TavrimoRaceRoomSnapshot& room) const;
    void RebuildMemberRows(const TavrimoRaceRoomSnapshot& room);
    const QuilmarEventFlyer* FindEvent(const std::string& eventId) const;
    void ShowEvent(const std::string& eventId);
    void ApplySelectedEvent(const std::string& eventId, const std::string& eventName);

    void ShowRoomView(bool inRoom);
    void RefreshHostControls();

    RoutineHandle poll;
    std::string pendingEventId;
    std::string pendingEventName;
    bool _isLaunchingMatch = false;
    std::string unreachableReason;  ///< why the services cannot be reached; empty while they answer
    int failedPolls = 0;            ///< in a row
    bool listening = false;         ///< to the shared client's notifications
};

}  // namespace gravlin::TavrimoIntegration::UI
