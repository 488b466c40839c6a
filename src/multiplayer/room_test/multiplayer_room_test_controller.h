#pragma once

#include <functional>
#include <memory>

#include "game_state/scene_names.h"
#include "platform/scene/scene.h"
#include "platform_client/rooms/room_records.h"

namespace gravlin {
class Dropdown;
class Label;
class TextField;
}  // namespace gravlin

namespace gravlin::TavrimoIntegration {
class TavrimoMultiplayerRoomClient;
}

namespace gravlin::TavrimoIntegration::Network {

/// A developer's panel that drives the race-room service by hand, with a room client of its own: every room call is a
/// button, and the raw room, its event feed and the launched match are shown as they come.
class MultiplayerRoomTestController : public Component {
public:
    std::string displayName = "Test Player";  ///< when no signed-in player gives one
    std::string vehicleId = "0";              ///< kept for the scene; the vehicle comes from the input or the garage
    std::string eventId = "midnight_spin_fest";
    std::string trackId = "harare_night_loop";
    std::string rulesVersion = "v1";
    int maxPlayers = 4;
    bool privateRoom = true;
    bool voiceEnabled = false;

    Ref<TextField> roomIdInput;
    Ref<TextField> joinCodeInput;
    Ref<TextField> vehicleIdInput;
    Ref<Label> statusText;
    Ref<Label> eventsText;
    Ref<Label> matchInfoText;
    Ref<Dropdown> launchModeDropdown;  ///< options: auto, p2p, dedicated
    std::string launchModeOverride = "auto";
    bool autoLoadRaceOnLaunch = true;
    std::string raceSceneName = kArenaScene;

    /// Makes the panel's client, or a new one when the player's id has changed since. False when it cannot.
    bool InitializeTestClient();
    void EnsureClient();
    void CreateRoom();
    void JoinRoomById();
    void JoinRoomByCode();
    void SetReady();
    void SetUnready();
    void RefreshRoom();
    void RecoverEvents();
    void LeaveRoom();
    void CloseRoom();
    void LaunchRoom();
    void LaunchRoomP2P();
    void LaunchRoomDedicated();

    const std::shared_ptr<TavrimoMultiplayerRoomClient>& RoomClient() const { return roomClient; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// Runs a room call with the panel's client, and puts its failure on the status line.
    bool Run(const std::function<void(TavrimoMultiplayerRoomClient&)>& call);
    void Launch(const std::string& mode);
    std::string VehicleId() const;
    void SetStatus(const std::string& message);
    void Detach();

    void StartPolling();
    void StopPolling();
    Routine PollRoutine();

    void HandleSnapshotChanged(const SharedRoomSnapshot& room);
    void HandleEventReceived(const TavrimoRaceRoomEvent& entry);
    void HandleMatchLaunched(const TavrimoLaunchResult& launch);

    std::shared_ptr<TavrimoMultiplayerRoomClient> roomClient;
    RoutineHandle poll;
};

/// What the panel shows of a room, one line each, every line ended.
std::string DescribeRoom(const TavrimoRaceRoomSnapshot& room);
/// What the panel shows of a launched match. The join token is left out.
std::string DescribeMatch(const TavrimoMatchInfo& match);

}  // namespace gravlin::TavrimoIntegration::Network
