/*
 * Tears a match down and, in LeaveMatch(), goes on to the main menu. EndMatch() drops the pending
 * match, shuts the session down and then deals with the room, if there is one. The withParty flag
 * decides whether the player stays in that room and what the loading scene says.
 */
#include "multiplayer/session/leave_match.h"

#include "frontend/party_lobby.h"
#include "game_state/music/global_soundtrack_manager.h"
#include "game_state/scene_transition_payload.h"
#include "multiplayer/session/match_launcher_bridge.h"
#include "multiplayer/session/network_manager_singleton_guard.h"
#include "multiplayer/session/party.h"
#include "platform/core/log.h"
#include "platform/scene/scenes.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

// Standard exceptions from the room client end here as a warning, so EndMatch() still gets to
// reset the room after a failed leave.
void LeaveRoom(TavrimoMultiplayerRoomClient& room, const std::string& source) try {
    if (room.IsJoined()) room.LeaveRoom();
} catch (const std::exception& error) {
    Log::Warning("[{}] Solo leave room error: {}", source, error.what());
}

}  // namespace

void EndMatch(bool withParty, const std::string& source) {
    PartyLobby::ResumeLobbyOnMenuLoad() = withParty;
    MatchLauncherBridge::ClearPendingMatch();
    NetworkManagerSingletonGuard::ShutdownForAbort();
    if (const auto room = SharedRoomClient()) {
        if (!withParty) LeaveRoom(*room, source);
        room->ClearMatchAndResetToLobby();
    }
}

void LeaveMatch(const Departure& departure) {
    EndMatch(departure.withParty, departure.source);
    if (auto* soundtrack = GlobalSoundtrackManager::Instance()) soundtrack->PlayMainMenuMusic();
    // The loading scene's name is passed on empty when no such scene exists.
    SceneTransitionPayload::Launch(
        {.TargetSceneName = departure.mainMenuSceneName,
         .SourceSceneName = departure.source,
         .EventName = departure.withParty ? "Party Lobby" : "Main Menu",
         .LoadingTip = departure.withParty ? "Returning party to garage lobby..." : "Returning to garage..."},
        Scenes::Exists(departure.loadingSceneName) ? departure.loadingSceneName : "");
}

}  // namespace gravlin::TavrimoIntegration::Network
