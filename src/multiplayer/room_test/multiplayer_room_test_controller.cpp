/*
 * Drives a test panel for multiplayer rooms: its actions create, join, ready, leave, close and
 * launch a room through one room client. Actions go through Run, which makes the client if need be
 * and turns exceptions into status text. While a room is joined, a polling routine refreshes it,
 * and the client's events come back to the Handle methods, which fill in the panel. A launch stops
 * the polling, records the match and, if so configured, loads the race scene.
 */
#include "multiplayer/room_test/multiplayer_room_test_controller.h"

#include "game_state/music/global_soundtrack_manager.h"
#include "game_state/preference_keys.h"
#include "multiplayer/session/host_election_manager.h"
#include "multiplayer/session/match_launcher_bridge.h"
#include "multiplayer/session/network_manager_singleton_guard.h"
#include "multiplayer/session/room_player.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/text_field.h"
#include "platform_client/auth/tavrimo_auth_manager.h"
#include "platform_client/rooms/tavrimo_multiplayer_room_client.h"
#include "platform_client/rooms/tavrimo_race_room_api_client.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

constexpr double kPollSeconds = 1.2;
// Indexed by the launch dropdown's options, so the order here has to match the order there.
constexpr const char* kLaunchModes[] = {"auto", "p2p", "dedicated"};

/// Scenes of other test tools, which the panel's race never loads.
bool IsOtherTestScene(const std::string& scene) {
    return scene == "MultiplayerNetworkTest" || scene == "MultiplayerDedicatedServer";
}

// A field that is not present reads as empty, so callers need no check of their own.
std::string TextOf(const TextField* field) {
    return field ? std::string(Trim(field->text)) : "";
}

}  // namespace

// The status text for a room, with a banner on top when a match is active or launching. A member's
// line reads like "- Driver (p1) [owner] ✓ ready vehicle=3", followed by the connection.
std::string DescribeRoom(const TavrimoRaceRoomSnapshot& room) {
    std::string text;
    if (room.status == TavrimoRoomStatus::Active) text += "*** MATCH ACTIVE ***\n";
    if (room.status == TavrimoRoomStatus::Launching) text += "*** MATCH LAUNCHING ***\n";
    text += fmt::format("Room: {}\nCode: {}\nStatus: {}\nOwner: {}\n", room.roomId, room.joinCode, NameOf(room.status),
                        room.ownerPlayerId);
    text += fmt::format("Revision: {} | Cursor: {}\n", room.revision, room.eventCursor);
    text += fmt::format("Members: {}/{}\n", room.members.size(), room.maxPlayers);
    for (const TavrimoRaceRoomMember& member : room.members) {
        text += fmt::format("- {} ({}){}{} vehicle={} conn={}\n", member.displayName, member.playerId,
                            member.playerId == room.ownerPlayerId ? " [owner]" : "",
                            member.ready ? " ✓ ready" : " waiting", member.vehicleId, NameOf(member.connection));
    }
    return text;
}

std::string DescribeMatch(const TavrimoMatchInfo& match) {
    return fmt::format(
        "=== MATCH INFO ===\nMatch ID:    {}\nEndpoint:    {}\nTick Rate:   {} Hz\nSnap Rate:   {} Hz\n"
        "Rules:       {}\nExpires:     {}\n=== Phase 2: MatchTransportClient connects here ===\n",
        match.matchId, match.serverEndpoint, match.serverTickRate, match.snapshotRate, match.rulesVersion,
        match.expiresAtUtc);
}

// An empty name or another tool's scene is replaced here, so that a launch leads to the arena by
// default.
void MultiplayerRoomTestController::OnCreate() {
    if (raceSceneName.empty() || IsOtherTestScene(raceSceneName)) raceSceneName = kArenaScene;
}

// The client is held by a shared pointer and may live on elsewhere, so its events must be cut off
// before this object is gone.
void MultiplayerRoomTestController::OnDestroy() {
    StopPolling();
    Detach();
}

void MultiplayerRoomTestController::Detach() {
    if (!roomClient) return;
    roomClient->SnapshotChanged.Unsubscribe(this);
    roomClient->EventReceived.Unsubscribe(this);
    roomClient->MatchLaunched.Unsubscribe(this);
}

// Makes a client for the current player, or keeps the one there is. If a client was made under a
// made-up id and the platform now knows the player as p42, the ids differ and the old client is
// replaced, along with its hold on any room.
bool MultiplayerRoomTestController::InitializeTestClient() {
    // A player whom the platform does not know keeps the made-up id that the client has.
    const std::optional<std::string> known = RoomPlayer::KnownId();
    if (roomClient && (!known || *known == roomClient->PlayerId())) return true;
    const std::string playerId = known ? *known : RoomPlayer::Id();
    Detach();
    // Cleared before the new one is built, so a failure below leaves no client rather than one for
    // the wrong player.
    roomClient = nullptr;
    try {
        auto client = std::make_shared<TavrimoMultiplayerRoomClient>(playerId, RoomPlayer::DisplayName(displayName),
                                                                     nullptr);
        HostElectionManager::SetLocalPlayerId(playerId);
        const auto* auth = TavrimoAuthManager::Instance();
        // The token is taken as it stands now; without an auth manager it is empty.
        client->SetTransport(std::make_shared<TavrimoRaceRoomApiClient>(playerId, auth ? auth->AccessToken() : ""));
        client->SnapshotChanged.Subscribe(this, &MultiplayerRoomTestController::HandleSnapshotChanged);
        client->EventReceived.Subscribe(this, &MultiplayerRoomTestController::HandleEventReceived);
        client->MatchLaunched.Subscribe(this, &MultiplayerRoomTestController::HandleMatchLaunched);
        // Kept only once the transport and all three subscriptions are in place, so the other
        // methods never meet a half-made client.
        roomClient = std::move(client);
    } catch (const std::exception& error) {
        SetStatus(std::string("Initialization failed: ") + error.what());
        return false;
    }
    SetStatus(fmt::format("Initialized {}. Create or join a room.", playerId));
    return true;
}

// Only fills a gap: unlike InitializeTestClient, it does not notice that the player's id has
// changed.
void MultiplayerRoomTestController::EnsureClient() {
    if (!roomClient) InitializeTestClient();
}

// True only if the call ran to its end without an exception. Callers rely on that to start polling
// only after a room was really created or joined.
bool MultiplayerRoomTestController::Run(const std::function<void(TavrimoMultiplayerRoomClient&)>& call) {
    if (!roomClient && !InitializeTestClient()) return false;
    try {
        call(*roomClient);
        // Room errors are caught apart from the rest because they carry a code, which goes in
        // front of the message.
        return true;
    } catch (const TavrimoRoomException& error) {
        SetStatus(fmt::format("[{}] {}", error.Code(), error.what()));
    } catch (const std::exception& error) {
        SetStatus(std::string("Room action failed: ") + error.what());
    }
    return false;
}

void MultiplayerRoomTestController::CreateRoom() {
    // Filled in by position, so the order must follow the fields of TavrimoRoomOptions.
    const TavrimoRoomOptions options{eventId, trackId, rulesVersion, maxPlayers, privateRoom, voiceEnabled};
    if (Run([&](auto& client) { client.CreateRoom(options); })) StartPolling();
}

void MultiplayerRoomTestController::JoinRoomById() {
    // Copied before the call, because HandleSnapshotChanged writes to the same field.
    const std::string id = TextOf(roomIdInput);
    if (Run([&](auto& client) { client.JoinRoom(id, VehicleId()); })) StartPolling();
}

void MultiplayerRoomTestController::JoinRoomByCode() {
    const std::string code = TextOf(joinCodeInput);
    if (Run([&](auto& client) { client.JoinRoomByCode(code, VehicleId()); })) StartPolling();
}

void MultiplayerRoomTestController::SetReady() {
    Run([&](auto& client) { client.SetReady(true, VehicleId()); });
}

void MultiplayerRoomTestController::SetUnready() {
    Run([&](auto& client) { client.SetReady(false, VehicleId()); });
}

void MultiplayerRoomTestController::RefreshRoom() {
    Run([](auto& client) { client.RefreshSnapshot(); });
}

void MultiplayerRoomTestController::RecoverEvents() {
    Run([](auto& client) { client.RecoverEvents(); });
}

void MultiplayerRoomTestController::LeaveRoom() {
    // Stopped first, so that no refresh is started for a room that is being left. It stays stopped
    // if the call fails; RefreshRoom still works by hand.
    StopPolling();
    Run([](auto& client) { client.LeaveRoom(); });
}

void MultiplayerRoomTestController::CloseRoom() {
    StopPolling();
    Run([](auto& client) { client.CloseRoom(); });
}

void MultiplayerRoomTestController::LaunchRoom() {
    std::string mode = launchModeOverride.empty() ? kLaunchModes[0] : launchModeOverride;
    if (launchModeDropdown) {
        const int option = launchModeDropdown->value;
        // A dropdown, where there is one, overrides launchModeOverride, even at option 0. With the
        // override at "p2p" and the dropdown at 0, the mode is "auto"; options other than 1 and 2
        // give "auto" as well.
        mode = option == 1 || option == 2 ? kLaunchModes[option] : kLaunchModes[0];
    }
    Launch(mode);
}

void MultiplayerRoomTestController::LaunchRoomP2P() {
    Launch("p2p");
}

void MultiplayerRoomTestController::LaunchRoomDedicated() {
    Launch("dedicated");
}

void MultiplayerRoomTestController::Launch(const std::string& mode) {
    if (!roomClient && !InitializeTestClient()) return;
    // Checked before the call below, which reads the revision out of the current room. That
    // revision is the one last received, not one fetched for the launch.
    if (!roomClient->IsJoined()) return SetStatus("[ROOM_NOT_FOUND] Join a room before launching.");
    Run([&](auto& client) { client.LaunchRoom(client.CurrentRoom()->revision, mode); });
}

std::string MultiplayerRoomTestController::VehicleId() const {
    const std::string typed = TextOf(vehicleIdInput);
    // With nothing typed this is the index of the vehicle chosen in the game, or "0" if none was
    // saved.
    return typed.empty() ? std::to_string(Preferences::GetInt(keys::kSelectedVehicleIndex, 0)) : typed;
}

void MultiplayerRoomTestController::SetStatus(const std::string& message) {
    SetText(statusText, message);
    Log::Info("[MultiplayerRoomTestController] {}", message);
}

void MultiplayerRoomTestController::StartPolling() {
    // Ends an earlier loop first, so joining a second room does not leave two of them refreshing.
    StopPolling();
    poll = StartRoutine(PollRoutine());
}

void MultiplayerRoomTestController::StopPolling() {
    poll.Stop();
    poll = {};
}

Routine MultiplayerRoomTestController::PollRoutine() {
    while (roomClient && roomClient->IsJoined()) {
        co_await Seconds(kPollSeconds);
        // Asked again after the wait, since the room may have been left or the client dropped in
        // the meantime.
        if (!roomClient || !roomClient->IsJoined()) break;
        try {
            roomClient->RefreshSnapshot();
        } catch (const std::exception& error) {
            // A failed refresh goes to the log only, which leaves the status text alone, and the
            // loop tries again after the next wait.
            Log::Warning("[MultiplayerRoomTestController] Auto-refresh lobby poll error: {}", error.what());
        }
    }
    poll = {};
}

void MultiplayerRoomTestController::HandleSnapshotChanged(const SharedRoomSnapshot& room) {
    // The input fields keep their last values here, so the room can be joined again from them.
    if (!room) return SetStatus("No room snapshot.");
    // Each snapshot overwrites what was typed, so after joining by code the id is filled in too,
    // and the reverse.
    if (roomIdInput) roomIdInput->text = room->roomId;
    if (joinCodeInput) joinCodeInput->text = room->joinCode;
    if (roomClient) RoomPlayer::RecordRoomMember(*roomClient, *room);
    SetStatus(DescribeRoom(*room));
}

void MultiplayerRoomTestController::HandleEventReceived(const TavrimoRaceRoomEvent& entry) {
    const std::string line = fmt::format("[{}] {} from {}", entry.cursor, entry.type, entry.senderPlayerId);
    // The line break goes before each entry but the first, so the text neither starts nor ends
    // with a blank line.
    if (eventsText) eventsText->text += (eventsText->text.empty() ? "" : "\n") + line;
    Log::Info("[MultiplayerRoomTestController] {}", line);
}

void MultiplayerRoomTestController::HandleMatchLaunched(const TavrimoLaunchResult& launch) {
    StopPolling();
    // Stored before the scene changes, so that the match's details are there for the race to pick
    // up.
    MatchLauncherBridge::PendingMatchInfo() = launch.match;
    if (launch.room) {
        if (!launch.room->eventId.empty()) {
            // Has to come before the music is started below, which reads the event id back from
            // the preferences. A room without an event leaves the earlier id in place.
            Preferences::SetText(keys::kActiveEventId, launch.room->eventId);
            Preferences::Save();
        }
        if (roomClient) RoomPlayer::RecordRoomMember(*roomClient, *launch.room);
    }
    const std::string block = DescribeMatch(launch.match);
    SetText(matchInfoText, block);
    Log::Info("[MultiplayerRoomTestController] Launch success!\n{}", block);
    // With automatic loading off, the match is still recorded and shown; only the music, the
    // network manager and the scene are left out.
    if (!autoLoadRaceOnLaunch || raceSceneName.empty()) return;

    // The same test as in OnCreate, repeated on the name as it stands at launch.
    const std::string target = IsOtherTestScene(raceSceneName) ? kArenaScene : raceSceneName;
    if (auto* soundtrack = GlobalSoundtrackManager::Instance())
        soundtrack->PlayGameplayMusic(Preferences::GetText(keys::kActiveEventId));
    // Called ahead of the load, so that the manager is asked for before the race scene is.
    NetworkManagerSingletonGuard::EnsureNetworkManager();
    SetStatus(fmt::format("Match launched! Loading race scene '{}'...", target));
    Scenes::Load(target);
}

}  // namespace gravlin::TavrimoIntegration::Network
