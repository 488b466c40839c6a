// The lobby's dealings with the room: the client, the room calls, the poll and the hand-off to the race.

#include "multiplayer/lobby/multiplayer_lobby_controller.h"

#include "frontend/menu/main_menu_manager.h"
#include "frontend/widgets.h"
#include "game_state/music/global_soundtrack_manager.h"
#include "game_state/preference_keys.h"
#include "game_state/quilmar_event_flyer.h"
#include "game_state/scene_transition_payload.h"
#include "multiplayer/session/host_election_manager.h"
#include "multiplayer/session/match_launcher_bridge.h"
#include "multiplayer/session/network_manager_singleton_guard.h"
#include "multiplayer/session/party.h"
#include "platform/core/crypto.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/text_field.h"
#include "platform_client/auth/tavrimo_auth_manager.h"
#include "platform_client/bridge/tavrimo_game_bridge.h"
#include "platform_client/rooms/tavrimo_race_room_api_client.h"

namespace gravlin::TavrimoIntegration::UI {
namespace {

using Network::MatchLauncherBridge;

constexpr double kPollSeconds = 1.5;
/// One poll that does not get through may be a blip; a second in a row, 1.5 s later, is an outage, which the player
/// so hears of within three seconds of the services going.
constexpr int kFailedPollsBeforeUnreachable = 2;
/// Out of a room, the lobby asks only to tell the services of a room it let go of; each try may hold the frame up
/// for the whole of a request's time while they are down.
constexpr double kSettleSeconds = 5;
constexpr int kMinPlayers = 2;
constexpr int kMaxPlayers = 4;
constexpr size_t kRandomPlayerIdLength = 12;
constexpr const char* kDefaultEventId = "midnight_spin_fest";
constexpr const char* kTrackId = "harare_night_loop";
constexpr const char* kRulesVersion = "v1";
// The index is the option number of the launch mode dropdown, so the order matters: 0 is auto, 1
// is p2p, 2 is dedicated.
constexpr const char* kLaunchModes[] = {"auto", "p2p", "dedicated"};

/// Scenes that other tools race in, which a lobby of the game never launches into.
bool IsTestScene(const std::string& scene) {
    return scene == "MultiplayerNetworkTest" || scene == "MultiplayerDedicatedServer" || scene == "MultiplayerRoomTest";
}

// Prefers the signed-in user's id, then the cached profile's, and otherwise makes a random one.
// The random id differs on each call, so EnsureClient asks once and gives the same value to the
// API client, the room client and the host election.
std::string LocalPlayerId() {
    const auto* auth = TavrimoAuthManager::Instance();
    if (auth && auth->CurrentUser()) return auth->CurrentUser()->id;
    const auto* bridge = TavrimoGameBridge::Instance();
    if (bridge && bridge->CachedProfile()) return bridge->CachedProfile()->playerId;
    return Crypto::NewGuid().substr(0, kRandomPlayerIdLength);
}

std::string LocalDisplayName() {
    const auto* auth = TavrimoAuthManager::Instance();
    if (!auth || !auth->CurrentUser()) return "Player";
    const TavrimoOAuthUserDto& user = *auth->CurrentUser();
    if (!user.name.empty()) return user.name;
    return user.username.empty() ? "Player" : user.username;
}

// The selected vehicle's index as text; with nothing stored it is "0", so the result is never
// empty.
std::string VehicleId() {
    return std::to_string(Preferences::GetInt(keys::kSelectedVehicleIndex, 0));
}

}  // namespace

// Corrects the configured values before they are used: an empty or test scene becomes the arena,
// and a party size of 8 becomes 4 while 1 becomes 2.
void MultiplayerLobbyController::OnCreate() {
    if (raceSceneName.empty() || IsTestScene(raceSceneName)) raceSceneName = kArenaScene;
    maxPlayers = std::clamp(maxPlayers, kMinPlayers, kMaxPlayers);
}

void MultiplayerLobbyController::OnStart() {
    // Any button may be left unassigned; it is then skipped.
    const auto bind = [this](Button* button, void (MultiplayerLobbyController::*action)()) {
        if (button) button->OnClick.Subscribe(this, action);
    };
    bind(selectEventButton, &MultiplayerLobbyController::OnSelectEventClicked);
    bind(selectVehicleButton, &MultiplayerLobbyController::OnSelectVehicleClicked);
    bind(startMatchButton, &MultiplayerLobbyController::LaunchRoom);
    bind(readyButton, &MultiplayerLobbyController::SetReady);
    bind(unreadyButton, &MultiplayerLobbyController::SetUnready);
    bind(leaveRoomButton, &MultiplayerLobbyController::LeaveRoom);
    bind(closeRoomButton, &MultiplayerLobbyController::CloseRoom);
    bind(backToMainMenuButton, &MultiplayerLobbyController::CloseLobbyAndReturnToMainMenu);
    bind(exitLobbyStatusButton, &MultiplayerLobbyController::CloseLobbyAndReturnToMainMenu);
    // Resuming is tried first, and the panel is hidden only if that returns false and no room is
    // joined.
    if (!ResumeLobbyOnMenuLoad() && !IsInRoom()) Show(lobbyRootPanel, false);
}

// The room client is shared and can outlive this controller, so the handlers must be removed or it
// would call into a destroyed object. The room itself is not left here, which lets a later
// controller pick it up.
void MultiplayerLobbyController::OnDestroy() {
    StopPolling();
    if (const auto& client = SharedRoomClient()) {
        client->SnapshotChanged.Unsubscribe(this);
        client->EventReceived.Unsubscribe(this);
        client->MatchLaunched.Unsubscribe(this);
    }
}

bool MultiplayerLobbyController::IsInRoom() const {
    return SharedRoomClient() && SharedRoomClient()->IsJoined();
}

// Returns the shared client, making it on first need with the identity and access token known at
// that moment. If construction throws, `shared` stays empty, null is returned and the next call
// tries again. Callers must check for null.
TavrimoMultiplayerRoomClient* MultiplayerLobbyController::EnsureClient() {
    auto& shared = SharedRoomClient();
    if (!shared) {
        const std::string playerId = LocalPlayerId();
        const std::string displayName = LocalDisplayName();
        const auto* auth = TavrimoAuthManager::Instance();
        try {
            auto platform = std::make_shared<TavrimoRaceRoomApiClient>(playerId, auth ? auth->AccessToken() : "");
            shared = std::make_shared<TavrimoMultiplayerRoomClient>(playerId, displayName, std::move(platform));
        } catch (const std::invalid_argument& error) {
            // A signed-in player always has an id; a platform that sends an empty one leaves the lobby unusable.
            SetStatus(std::string("Error: ") + error.what());
            return nullptr;
        }
        Network::HostElectionManager::SetLocalPlayerId(playerId);
        Log::Info("[MultiplayerLobbyController] Initialized client for player '{}' ({}).", playerId,
                  shared->DisplayName());
    }
    // `listening` belongs to this controller, not to the client: a controller that finds a client
    // already made still subscribes, and repeated calls do not subscribe twice.
    if (!std::exchange(listening, true)) {
        shared->SnapshotChanged.Subscribe(this, &MultiplayerLobbyController::HandleSnapshotChanged);
        shared->EventReceived.Subscribe(this, &MultiplayerLobbyController::HandleEventReceived);
        shared->MatchLaunched.Subscribe(this, &MultiplayerLobbyController::HandleMatchLaunched);
    }
    return shared.get();
}

// Runs one room call and turns its exceptions into status text; true means that the call went
// through. Any answer from the services, even a refusal, ends a reported outage and is used as a
// chance to settle owed departures. Whether that settling worked does not change the result, as
// the reason it gives back is dropped.
bool MultiplayerLobbyController::TryRun(const std::function<void()>& call) {
    std::string unsettled;
    try {
        call();
        ServicesAnswered();
        SettleDepartures(unsettled);
        return true;
    } catch (const TavrimoRoomException& error) {
        if (error.ServicesUnreachable()) {
            // ShowServicesUnreachable logs the reason through SetStatus, so the full message is
            // logged only if it says something more.
            if (error.what() != error.Reason()) Log::Warning("[MultiplayerLobbyController] {}", error.what());
            ShowServicesUnreachable(error.Reason());
        } else {
            ServicesAnswered();
            // LeaveIfGone goes first: the refusal is shown with its code only if it was not
            // handled as the room being gone.
            if (!LeaveIfGone(error)) SetStatus(fmt::format("[{}] {}", error.Code(), error.what()));
            SettleDepartures(unsettled);
        }
    } catch (const std::exception& error) {
        SetStatus(std::string("Error: ") + error.what());
    }
    return false;
}

// A non-empty `unreachableReason` is also the flag for an outage, read by the polling, the start
// button and LetGoIfUnreachable. It is set before SetStatus and RefreshHostControls so that the
// controls are refreshed against the new state.
void MultiplayerLobbyController::ShowServicesUnreachable(const std::string& reason) {
    unreachableReason = reason;
    SetStatus(IsInRoom() ? fmt::format("Cannot reach the services: {}. Trying again every few seconds; leaving works "
                                       "without them.",
                                       reason)
                         : fmt::format("Cannot reach the services: {}.", reason));
    RefreshHostControls();
}

void MultiplayerLobbyController::ServicesAnswered() {
    // Called after every successful poll, so it returns early unless there is an outage to end;
    // otherwise the host controls would be refreshed each time.
    if (unreachableReason.empty()) return;
    unreachableReason.clear();
    RefreshHostControls();
}

// Returns true when nothing is owed as well as when the services took the news. `reason` is
// written only on a false return, and only room exceptions are caught here.
bool MultiplayerLobbyController::SettleDepartures(std::string& reason) {
    const auto& client = SharedRoomClient();
    if (!client || !client->OwesDepartures()) return true;
    try {
        client->SettleDepartures();
        return true;
    } catch (const TavrimoRoomException& error) {
        reason = error.Reason();
        return false;
    }
}

// Counts the failure and warns in the log only for the first of a run. With the limit at 2, the
// first failure is just logged and the second shows the outage; a third with the same reason stays
// silent, while a different reason is shown anew. Failures that are not outages count too, but are
// never shown as one.
void MultiplayerLobbyController::PollFailed(const std::string& message, const std::string& reason, bool unreachable) {
    if (failedPolls++ == 0) Log::Warning("[MultiplayerLobbyController] Poll error: {}", message);
    // Every poll of an outage fails alike, and says so once.
    if (unreachable && failedPolls >= kFailedPollsBeforeUnreachable && reason != unreachableReason)
        ShowServicesUnreachable(reason);
}

// Lets the player out of a room although the leave or close call could not reach the services. It
// does nothing if the call succeeded or was refused, since no outage is then on record.
void MultiplayerLobbyController::LetGoIfUnreachable(TavrimoMultiplayerRoomClient& client) {
    if (!client.IsJoined() || unreachableReason.empty()) return;
    client.ForgetRoom();
    // Clearing the reason lets a continuing outage be reported afresh. StartPolling also resets
    // the count, and tries to settle are 5 s apart, so the message returns after two failures,
    // some ten seconds later at the earliest.
    unreachableReason.clear();
    SetStatus(
        "Left the room; the services cannot be reached and will be told when they answer. Create a new one or enter "
        "a join code.");
    StartPolling();
}

void MultiplayerLobbyController::SetStatus(const std::string& message) {
    SetText(statusText, message);
    Log::Info("[MultiplayerLobbyController] {}", message);
}

void MultiplayerLobbyController::OpenLobby() {
    _isLaunchingMatch = false;
    if (lobbyRootPanel) {
        // An object is visible only if its parents are active too, so the whole chain up to the
        // root is switched on.
        for (SceneObject* object = lobbyRootPanel; object; object = object->Parent()) object->SetActive(true);
    }
    TavrimoMultiplayerRoomClient* client = EnsureClient();
    if (!client || !client->IsJoined()) {
        ShowRoomView(false);
        // Without a client the status line keeps saying why.
        if (client) SetStatus("Ready. Create a new room or enter a join code.");
        return;
    }
    // Back from a race: the finished match is forgotten and everybody readies up again for the next one.
    client->ClearMatchAndResetToLobby();
    // The result is ignored on purpose: during an outage the player keeps the room view and the
    // poll goes on trying. What matters is whether the room still exists, so IsJoined is asked
    // again after each call, because TryRun may have left a room that is gone.
    TryRun([&] { client->SetReady(false, VehicleId()); });
    if (!client->IsJoined()) return;
    ShowRoomView(true);
    TryRun([&] { client->RefreshSnapshot(); });
    if (!client->IsJoined()) return;
    StartPolling();
    // The welcome text must not overwrite an outage message that one of the two calls above has
    // just shown.
    if (unreachableReason.empty()) SetStatus("Connected to party room. Choose event or vehicle and ready up!");
    RefreshHostControls();
}

void MultiplayerLobbyController::CreateRoom() {
    TavrimoMultiplayerRoomClient* client = EnsureClient();
    if (!client) return;
    // The event is taken from the choice made in this lobby, then from the stored preference, then
    // from the default.
    const TavrimoRoomOptions options{
        .eventId =
            pendingEventId.empty() ? Preferences::GetText(keys::kActiveEventId, kDefaultEventId) : pendingEventId,
        .trackId = kTrackId,
        .rulesVersion = kRulesVersion,
        .maxPlayers = maxPlayers,
        .isPrivate = privateRoom,
        .voiceEnabled = false,
    };
    // On failure the view stays as it was, with TryRun's message in the status line.
    if (!TryRun([&] { client->CreateRoom(options); })) return;
    StartPolling();
    ShowRoomView(true);
    RefreshHostControls();
}

void MultiplayerLobbyController::JoinByCode() {
    TavrimoMultiplayerRoomClient* client = EnsureClient();
    if (!client) return;
    // A missing input field counts as an empty code, and surrounding spaces are dropped, so a
    // field of spaces alone is refused without a call.
    const std::string code{Trim(joinCodeInput ? joinCodeInput->text : "")};
    if (code.empty()) return SetStatus("Enter a join code first.");
    if (!TryRun([&] { client->JoinRoomByCode(code, VehicleId()); })) {
        // A join whose answer never came may still be carried out, and is undone once the services answer.
        if (client->OwesDepartures() && !client->IsJoined()) StartPolling();
        return;
    }
    StartPolling();
    ShowRoomView(true);
    RefreshHostControls();
}

// The vehicle is read at the moment of the click, so a change made since the last call goes out
// with the ready mark.
void MultiplayerLobbyController::SetReady() {
    if (TavrimoMultiplayerRoomClient* client = EnsureClient()) TryRun([&] { client->SetReady(true, VehicleId()); });
}

void MultiplayerLobbyController::SetUnready() {
    if (TavrimoMultiplayerRoomClient* client = EnsureClient()) TryRun([&] { client->SetReady(false, VehicleId()); });
}

// Polling has to stop before the call, not after it: LetGoIfUnreachable may start it again to tell
// the services later, and a stop at the end would cancel that. The room view is hidden whatever
// the outcome.
void MultiplayerLobbyController::LeaveRoom() {
    StopPolling();
    if (TavrimoMultiplayerRoomClient* client = EnsureClient()) {
        TryRun([&] { client->LeaveRoom(); });
        LetGoIfUnreachable(*client);
    }
    ShowRoomView(false);
}

// Follows the same order as LeaveRoom, for the same reason, but ends the room instead of only this
// player's membership.
void MultiplayerLobbyController::CloseRoom() {
    StopPolling();
    if (TavrimoMultiplayerRoomClient* client = EnsureClient()) {
        TryRun([&] { client->CloseRoom(); });
        LetGoIfUnreachable(*client);
    }
    ShowRoomView(false);
}

// The dropdown, if there is one, wins over `launchModeOverride`. Only options 1 and 2 are used as
// an index; any other value, such as -1 or 5, gives "auto" and cannot read past the array.
std::string MultiplayerLobbyController::LaunchMode() const {
    if (launchModeDropdown) {
        const int option = launchModeDropdown->value;
        return option == 1 || option == 2 ? kLaunchModes[option] : kLaunchModes[0];
    }
    return launchModeOverride.empty() ? kLaunchModes[0] : launchModeOverride;
}

void MultiplayerLobbyController::LaunchRoom() {
    TavrimoMultiplayerRoomClient* client = EnsureClient();
    if (!client) return;
    if (!client->IsJoined()) return SetStatus("Join or create a room before starting.");
    // Stays set after a successful call until HandleMatchLaunched clears it; a failed call clears
    // it at once.
    _isLaunchingMatch = true;
    SetStatus("Launching match... Loading authoritative race...");
    if (startMatchButton) startMatchButton->interactable = false;
    const std::string mode = LaunchMode();
    // Copied before the call, so the launch names the revision that this client last saw.
    const int expectedRevision = client->CurrentRoom()->revision;
    if (!TryRun([&] { client->LaunchRoom(expectedRevision, mode); })) _isLaunchingMatch = false;
    // TryRun may have begun or ended an outage, so the button follows the present state rather
    // than simply being enabled again.
    if (startMatchButton) startMatchButton->interactable = unreachableReason.empty();
}

// Stopping first keeps a single poll running however often this is called, and the new one starts
// with a clean failure count.
void MultiplayerLobbyController::StartPolling() {
    StopPolling();
    failedPolls = 0;
    poll = StartRoutine(PollRoutine());
}

void MultiplayerLobbyController::StopPolling() {
    poll.Stop();
    poll = {};
}

// Serves two purposes: in a room it refreshes the snapshot, and outside one it runs only while
// departures are owed. It ends by itself when neither applies. Each round waits before it asks,
// and looks at the state again after the wait, because button handlers may have joined or left a
// room meanwhile.
Routine MultiplayerLobbyController::PollRoutine() {
    const auto inRoom = [] { return SharedRoomClient() && SharedRoomClient()->IsJoined(); };
    const auto owes = [] { return SharedRoomClient() && SharedRoomClient()->OwesDepartures(); };
    const auto answeredAgain = [this] {
        if (const int failed = std::exchange(failedPolls, 0))
            Log::Info("[MultiplayerLobbyController] The services answer again after {} failed polls.", failed);
        ServicesAnswered();
    };
    while (inRoom() || owes()) {
        co_await Seconds(inRoom() ? kPollSeconds : kSettleSeconds);
        if (!inRoom()) {
            // A room call may have got through, and told them, in the meantime.
            if (!owes()) break;
            std::string reason;
            if (!SettleDepartures(reason)) {
                PollFailed(reason, reason, true);
                // Skips `answeredAgain`, so the failure count keeps growing until a try succeeds.
                continue;
            }
            answeredAgain();
            SetStatus("The services answer again. Create a new room or enter a join code.");
            // If nothing more is owed, the loop condition now ends the routine.
            continue;
        }
        // A failure is logged once for each run of failed polls, not once every poll while the services are down.
        try {
            SharedRoomClient()->RefreshSnapshot();
            answeredAgain();
            std::string unsettled;
            // A failure here is no failed poll, as the snapshot did arrive; anything still owed is
            // tried again after the next successful refresh.
            SettleDepartures(unsettled);
        } catch (const TavrimoRoomException& error) {
            // A refusal still proves that the services can be reached, so the outage ends before
            // the error itself is dealt with. If the room is gone the loop stops; otherwise the
            // error counts as a failed poll.
            if (!error.ServicesUnreachable()) ServicesAnswered();
            if (LeaveIfGone(error)) break;
            PollFailed(error.what(), error.Reason(), error.ServicesUnreachable());
        } catch (const std::exception& error) {
            PollFailed(error.what(), error.what(), false);
        }
    }
    // The routine has ended by itself, so it drops its own handle.
    poll = {};
}

void MultiplayerLobbyController::HandleEventReceived(const TavrimoRaceRoomEvent& entry) {
    Log::Info("[MultiplayerLobbyController] Room event [{}] {} from {}", entry.cursor, entry.type,
              entry.senderPlayerId);
}

// Hands over from lobby to race, and the order matters. The match info and the room's event are
// stored before the scene launch, and the music and the transition texts below read the active
// event back from the preferences.
void MultiplayerLobbyController::HandleMatchLaunched(const TavrimoLaunchResult& launch) {
    _isLaunchingMatch = false;
    StopPolling();
    MatchLauncherBridge::PendingMatchInfo() = launch.match;
    if (launch.room) {
        // Every member races the room's event, with its own name and clock, whichever event they chose last.
        if (const QuilmarEventFlyer* flyer = FindEvent(launch.room->eventId)) {
            ActiveEvent::Store(*flyer);
        } else if (!launch.room->eventId.empty()) {
            // Without a flyer for the event only its id can be stored, so the stored event name
            // keeps its earlier value.
            Preferences::SetText(keys::kActiveEventId, launch.room->eventId);
            Preferences::Save();
        }
        SyncHostElection(*launch.room);
    }
    SetStatus("Match launched! Loading race scene...");
    Log::Info("[MultiplayerLobbyController] Match launched. MatchId={} Endpoint={}", launch.match.matchId,
              launch.match.serverEndpoint);

    const std::string target = raceSceneName.empty() ? kArenaScene : raceSceneName;
    if (auto* soundtrack = GlobalSoundtrackManager::Instance())
        soundtrack->PlayGameplayMusic(Preferences::GetText(keys::kActiveEventId));
    Network::NetworkManagerSingletonGuard::EnsureNetworkManager();
    SceneTransitionPayload::Launch(
        {
            .TargetSceneName = target,
            .SourceSceneName = "MultiplayerLobbyController",
            .EventName = Preferences::GetText(keys::kActiveEventName, "Online Drift Match"),
            .VehicleName = Preferences::GetText(keys::kSelectedVehicleName, "Selected Vehicle"),
            .LoadingTip = "Synchronizing grid with authoritative server...",
        },
        Scenes::Exists(kLoadingScene) ? kLoadingScene : "");
}

void MultiplayerLobbyController::OnSelectEventClicked() {
    if (!mainMenuManager) {
        return Log::Warning("[MultiplayerLobbyController] No MainMenuManager assigned — cannot open event selection.");
    }
    // The panel is hidden only once a menu is known to exist; without one the player stays in the
    // lobby. ReturnToLobby shows it again.
    Show(lobbyRootPanel, false);
    mainMenuManager->OpenEventSelectionForLobby(*this);
}

void MultiplayerLobbyController::OnSelectVehicleClicked() {
    if (!mainMenuManager) {
        return Log::Warning(
            "[MultiplayerLobbyController] No MainMenuManager assigned — cannot open vehicle selection.");
    }
    Show(lobbyRootPanel, false);
    mainMenuManager->OpenVehicleSelectForLobby(*this);
}

// The choice is kept as pending until ReturnToLobby applies it in a room, or CreateRoom uses it
// for a new one.
void MultiplayerLobbyController::OnEventSelectedForLobby(const QuilmarEventFlyer& flyer) {
    pendingEventId = flyer.eventId;
    pendingEventName = flyer.eventName;
    ActiveEvent::Store(flyer);
}

void MultiplayerLobbyController::ReturnToLobby() {
    Show(lobbyRootPanel, true);
    // Outside a room this returns before the pending event is cleared, so that a following
    // CreateRoom still finds it.
    if (!IsInRoom()) return;
    ShowRoomView(true);
    if (!pendingEventId.empty()) ApplySelectedEvent(pendingEventId, pendingEventName);
    pendingEventId.clear();
    pendingEventName.clear();
    RefreshHostControls();
}

// Must be called only with a shared client in place, as it is dereferenced unchecked;
// ReturnToLobby makes sure of that through IsInRoom.
void MultiplayerLobbyController::ApplySelectedEvent(const std::string& eventId, const std::string& eventName) {
    Preferences::SetText(keys::kActiveEventId, eventId);
    if (!eventName.empty()) Preferences::SetText(keys::kActiveEventName, eventName);
    Preferences::Save();
    // A room keeps the event that it was made with, and that is the event the party will race.
    const SharedRoomSnapshot& room = SharedRoomClient()->CurrentRoom();
    // In a room made with "midnight_spin_fest", choosing another event stores that one in the
    // preferences, but the lobby still shows "midnight_spin_fest". HandleMatchLaunched later puts
    // the room's event back.
    ShowEvent(room && !room->eventId.empty() ? room->eventId : eventId);
    if (auto* bridge = TavrimoGameBridge::Instance()) bridge->SetSelectedEvent(eventId);
    Log::Info("[MultiplayerLobbyController] Host selected event: {} ({})", eventId, eventName);
}

void MultiplayerLobbyController::CloseLobbyAndReturnToMainMenu() {
    StopPolling();
    if (IsInRoom()) {
        TavrimoMultiplayerRoomClient& client = *SharedRoomClient();
        // Asked before the call, while the room's data is still there to tell the host by. A host
        // closes the room for everyone; others only leave it.
        const bool isHost = DetermineIsHost();
        TryRun([&] { isHost ? client.CloseRoom() : client.LeaveRoom(); });
        LetGoIfUnreachable(client);
    }
    Show(lobbyRootPanel, false);
    // Falls back to searching the scene when no menu is assigned; if none is found either, the
    // lobby just closes.
    MainMenuManager* menu = mainMenuManager ? mainMenuManager.Get() : Scene::Find<MainMenuManager>();
    if (menu) menu->CloseLobbyAndRestoreMainMenu();
    Log::Info("[MultiplayerLobbyController] Returned from lobby to Main Menu.");
}

}  // namespace gravlin::TavrimoIntegration::UI
