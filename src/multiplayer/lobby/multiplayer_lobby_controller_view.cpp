// What the lobby shows of the room: its code, event and members, the status line, and the buttons of each role.

#include "frontend/widgets.h"
#include "game_state/preference_keys.h"
#include "game_state/quilmar_event_flyer.h"
#include "multiplayer/lobby/lobby_room_member_row_ui.h"
#include "multiplayer/lobby/multiplayer_lobby_controller.h"
#include "multiplayer/session/host_election_manager.h"
#include "multiplayer/session/party.h"
#include "platform/core/log.h"
#include "platform/storage/preferences.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/dropdown.h"

namespace gravlin::TavrimoIntegration::UI {

using namespace Network;

void MultiplayerLobbyController::HandleSnapshotChanged(const SharedRoomSnapshot& room) {
    if (!room) return SetStatus("No room data.");
    const auto& client = SharedRoomClient();
    if (room->status == TavrimoRoomStatus::Closed && client && room == client->CurrentRoom()) return LeaveClosedRoom();
    SetText(roomCodeText, "Code: " + room->joinCode);
    SetText(memberCountText, fmt::format("{} / {} Players", room->members.size(), maxPlayers));
    if (!room->eventId.empty()) ShowEvent(room->eventId);
    RebuildMemberRows(*room);
    SyncHostElection(*room);

    const bool live = IsMatchLive(*room);
    if (live && room->status == TavrimoRoomStatus::Active) {
        SetStatus("*** MATCH ACTIVE ***");
    } else if (live && room->status == TavrimoRoomStatus::Launching) {
        SetStatus("*** MATCH LAUNCHING... ***");
    } else {
        const bool underway = room->status == TavrimoRoomStatus::Launching || room->status == TavrimoRoomStatus::Active;
        SetStatus(fmt::format("Party Lobby (Code: {}) | Status: {}", room->joinCode,
                              NameOf(underway ? TavrimoRoomStatus::Open : room->status)));
    }
    RefreshHostControls();
}

// The owner closed the room under this member, who is not to be left in it with buttons that all fail.
void MultiplayerLobbyController::LeaveClosedRoom() {
    StopPolling();
    TryRun([] { SharedRoomClient()->LeaveRoom(); });
    ShowRoomView(false);
    RefreshHostControls();
    SetStatus("The host closed the room. Create a new one or enter a join code.");
}

// When the services that held the room have gone and come back, or have ended it, every call about it fails in the
// same way: the member is let out with the reason, instead of being left in a room view whose buttons all fail.
bool MultiplayerLobbyController::LeaveIfGone(const TavrimoRoomException& error) {
    const bool gone = error.Code() == "ROOM_NOT_FOUND" || error.PlatformCode() == "ROOM_NOT_FOUND";
    // The services end a member whose game has not asked for a while, as one that hung or lost its network.
    const bool ended = error.PlatformCode() == "NOT_A_MEMBER";
    if ((!gone && !ended) || !IsInRoom()) return false;
    StopPolling();
    SharedRoomClient()->ForgetRoom();
    ShowRoomView(false);
    RefreshHostControls();
    Log::Warning("[MultiplayerLobbyController] The room is gone: {}", error.what());
    SetStatus(gone ? "The party room is gone: the services no longer have it. Create a new one or enter a join code."
                   : "You are no longer in the party room: the services went on without you while this game did not "
                     "answer. Create a new one or enter a join code.");
    return true;
}

bool MultiplayerLobbyController::IsMatchLive(const TavrimoRaceRoomSnapshot& room) const {
    if (_isLaunchingMatch) return true;
    if (!room.matchInfo || room.matchInfo->matchId.empty()) return false;
    const auto& client = SharedRoomClient();
    return !client || room.matchInfo->matchId != client->LastCompletedMatchId();
}

const QuilmarEventFlyer* MultiplayerLobbyController::FindEvent(const std::string& eventId) const {
    const auto flyer = std::ranges::find(eventFlyers, eventId, [](const auto& known) { return known->eventId; });
    return flyer == eventFlyers.end() ? nullptr : flyer->get();
}

void MultiplayerLobbyController::ShowEvent(const std::string& eventId) {
    const QuilmarEventFlyer* flyer = FindEvent(eventId);
    const std::string name = flyer ? flyer->eventName : Preferences::GetText(keys::kActiveEventName, eventId);
    SetText(eventInfoText, "Event: " + (name.empty() ? eventId : name));
}

void MultiplayerLobbyController::RebuildMemberRows(const TavrimoRaceRoomSnapshot& room) {
    if (!memberListContainer || !memberRowPrefab) return;
    memberListContainer->DestroyChildren();
    for (const TavrimoRaceRoomMember& member : room.members) {
        SceneObject& row = Scene::Instantiate(memberRowPrefab, {}, memberListContainer);
        row.SetActive(true);
        if (auto* view = row.Get<LobbyRoomMemberRowUI>()) view->Populate(member, room.ownerPlayerId);
    }
}

// The platform may number a room's members apart from its players; the one that is this player is found by id first,
// so that two players of the same name are told apart.
void MultiplayerLobbyController::SyncHostElection(const TavrimoRaceRoomSnapshot& room) const {
    const auto& client = SharedRoomClient();
    if (!client) return;
    const SharedRoomSnapshot& current = client->CurrentRoom();
    if (current && current->ownerPlayerId == client->PlayerId() && !room.ownerPlayerId.empty())
        return HostElectionManager::SetLocalRoomMemberId(room.ownerPlayerId);
    if (const TavrimoRaceRoomMember* member = client->FindLocalMember(room))
        HostElectionManager::SetLocalRoomMemberId(member->playerId);
}

bool MultiplayerLobbyController::DetermineIsHost() const {
    const auto& client = SharedRoomClient();
    if (!client || !client->IsJoined()) return false;
    const TavrimoRaceRoomSnapshot& room = *client->CurrentRoom();
    if (room.ownerPlayerId.empty()) return false;
    if (!HostElectionManager::LocalRoomMemberId().empty())
        return HostElectionManager::LocalRoomMemberId() == room.ownerPlayerId;
    const TavrimoRaceRoomMember* member = client->FindLocalMember(room);
    return member && member->playerId == room.ownerPlayerId;
}

void MultiplayerLobbyController::ShowRoomView(bool inRoom) {
    Show(createJoinSubPanel, !inRoom);
    Show(lobbyStatusSubPanel, inRoom);
}

void MultiplayerLobbyController::RefreshHostControls() {
    const bool inRoom = IsInRoom();
    const bool host = inRoom && DetermineIsHost();
    for (const Component* control : {selectEventButton.Get(), startMatchButton.Get(), closeRoomButton.Get()})
        Show(control, host);
    Show(launchModeDropdown, host);
    for (const Component* control : {readyButton.Get(), unreadyButton.Get(), selectVehicleButton.Get()})
        Show(control, inRoom);
    Show(leaveRoomButton, inRoom && !host);
    const bool reachable = unreachableReason.empty();
    for (Button* needsServices : {readyButton.Get(), unreadyButton.Get(), startMatchButton.Get()})
        if (needsServices) needsServices->interactable = reachable;
}

}  // namespace gravlin::TavrimoIntegration::UI
