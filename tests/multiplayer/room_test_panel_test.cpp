/*
 * Drives the room test panel against a fake room service, then checks that the game can open on
 * the panel's scene. The fixture builds the panel with bare widgets and swaps the fake in as soon
 * as the panel has its client. From there each test calls the panel's actions as its buttons
 * would, then reads the labels and the fake's list of calls. The last test leaves the fake aside
 * and starts the game itself.
 */
#include "content/content.h"
#include "game_state/scene_names.h"
#include "multiplayer/room_test/multiplayer_room_test_controller.h"
#include "multiplayer/session/match_launcher_bridge.h"
#include "platform/scene/scene.h"
#include "platform/scene/scenes.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/text_field.h"
#include "platform_client/deployment_settings.h"
#include "platform_client/rooms/tavrimo_multiplayer_room_client.h"
#include "support/engine_test.h"
#include "support/hands.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

/// A room service that answers at once and notes what it is asked.
struct FakeRooms : ITavrimoRaceRoomTransport {
    // The revision and the cursor differ, so a mix-up of the two would show in the status text or
    // in the launch call. One member is ready and the other is not, which covers both wordings.
    TavrimoRaceRoomSnapshot room{.roomId = "r1",
                                 .joinCode = "ABC123",
                                 .ownerPlayerId = "p1",
                                 .maxPlayers = 4,
                                 .revision = 7,
                                 .eventCursor = 2,
                                 .members = {{.playerId = "p1", .displayName = "Tino", .vehicleId = "3", .ready = true},
                                             {.playerId = "p2", .displayName = "Rudo", .vehicleId = "0"}}};
    // Holds creations, joins by code and launches; the other requests leave no trace here.
    std::vector<std::string> calls;

    // Copies the room each time, so a snapshot already handed out does not change with `room`.
    SharedRoomSnapshot Answer() { return std::make_shared<TavrimoRaceRoomSnapshot>(room); }
    SharedRoomSnapshot CreateRoom(Text, Text, const TavrimoRoomOptions& options) override {
        calls.push_back("create " + options.eventId);
        return Answer();
    }
    SharedRoomSnapshot GetRoom(Text, Text) override { return Answer(); }
    SharedRoomSnapshot JoinRoom(Text id, Text, Text, Text) override {
        // A plain exception without an error code, unlike the one from joining by code, so the
        // panel's two ways of reporting a failure are both covered.
        if (id.empty()) throw std::invalid_argument("A room ID is required.");
        return Answer();
    }
    SharedRoomSnapshot JoinRoomByCode(Text code, Text, Text, Text) override {
        // The quotes make an empty code visible in the list.
        calls.push_back("join '" + code + "'");
        throw TavrimoRoomException("ROOM_NOT_FOUND", "No room has that code.");
    }
    SharedRoomSnapshot LeaveRoom(Text, Text) override { return Answer(); }
    SharedRoomSnapshot SetReady(Text, Text, bool, Text) override { return Answer(); }
    TavrimoLaunchResult LaunchRoom(Text, Text, int revision, Text mode) override {
        calls.push_back(fmt::format("launch {} {}", revision, mode));
        return {Answer(), {.matchId = "m9", .joinToken = "secret-token", .serverEndpoint = "127.0.0.1:7781"}};
    }
    SharedRoomSnapshot CloseRoom(Text, Text) override { return Answer(); }
    // Ignores the cursor it is given and repeats the same two events, which leaves it to the panel
    // to drop those it has already shown.
    std::vector<TavrimoRaceRoomEvent> GetEvents(Text, Text, int) override {
        return {{.eventId = "ev1", .cursor = 3, .type = "member_joined", .senderPlayerId = "p2"},
                {.eventId = "ev2", .cursor = 4, .type = "ready_changed", .senderPlayerId = "p1"}};
    }
};

class RoomTestPanelTest : public EngineTest {
protected:
    RoomTestPanelTest() {
        SceneObject& object = Scene::Create("Panel");
        panel = object.Add<MultiplayerRoomTestController>([&](auto& made) {
            made.roomIdInput = object.AddChild("RoomId").Add<TextField>();
            made.joinCodeInput = object.AddChild("JoinCode").Add<TextField>();
            made.statusText = object.AddChild("Status").Add<Label>();
            made.eventsText = object.AddChild("Events").Add<Label>();
            made.matchInfoText = object.AddChild("Match").Add<Label>();
            // Keeps a launch from moving on to the race, so the panel's texts can still be read.
            made.autoLoadRaceOnLaunch = false;
        });
        EXPECT_TRUE(panel->InitializeTestClient());
        // Has to come after the initialization, which makes the client that takes the transport.
        panel->RoomClient()->SetTransport(rooms);
    }

    const std::string& Status() const { return panel->statusText->text; }

    // Shared with the client, while the fixture keeps its own hold to read the calls. Member
    // initializers run before the constructor's body, so it exists when the body passes it on.
    std::shared_ptr<FakeRooms> rooms = std::make_shared<FakeRooms>();
    Ref<MultiplayerRoomTestController> panel;
};

TEST_F(RoomTestPanelTest, SaysWhyARoomCallFailedAndLaunchesNothingWithoutARoom) {
    const auto client = panel->RoomClient();
    // A second initialization must keep the client, and with it the fake transport.
    panel->InitializeTestClient();
    EXPECT_EQ(panel->RoomClient(), client);

    panel->JoinRoomById();
    EXPECT_EQ(Status(), "Room action failed: A room ID is required.");
    panel->JoinRoomByCode();
    EXPECT_EQ(Status(), "[ROOM_NOT_FOUND] No room has that code.");
    panel->LaunchRoomP2P();
    EXPECT_EQ(Status(), "[ROOM_NOT_FOUND] Join a room before launching.");
    // The launch was turned down before it reached the service, or a "launch" entry would follow
    // the join. The join by ID is not noted by the fake.
    EXPECT_EQ(rooms->calls, std::vector<std::string>{"join ''"});
}

TEST_F(RoomTestPanelTest, ShowsTheRawRoomTheFeedOnceAndTheMatchWithoutItsToken) {
    panel->CreateRoom();
    EXPECT_EQ(Status(),
              "Room: r1\nCode: ABC123\nStatus: Open\nOwner: p1\nRevision: 7 | Cursor: 2\nMembers: 2/4\n"
              "- Tino (p1) [owner] ✓ ready vehicle=3 conn=Connected\n- Rudo (p2) waiting vehicle=0 conn=Connected\n");
    EXPECT_EQ(panel->joinCodeInput->text, "ABC123");

    // Both calls receive events 3 and 4, yet the feed must list each once.
    panel->RecoverEvents();
    panel->RecoverEvents();
    EXPECT_EQ(panel->eventsText->text, "[3] member_joined from p2\n[4] ready_changed from p1");

    panel->LaunchRoomDedicated();
    // The 7 is the revision of the room the panel holds, passed along with the launch.
    EXPECT_EQ(rooms->calls.back(), "launch 7 dedicated");
    EXPECT_EQ(MatchLauncherBridge::PendingMatchInfo()->matchId, "m9");
    // The fake leaves the rates, rules and expiry unset, so they show as zeros and blanks. The
    // join token has no line here, and the log must not hold it either.
    EXPECT_EQ(panel->matchInfoText->text,
              "=== MATCH INFO ===\nMatch ID:    m9\nEndpoint:    127.0.0.1:7781\nTick Rate:   0 Hz\nSnap Rate:   0 Hz\n"
              "Rules:       \nExpires:     \n=== Phase 2: MatchTransportClient connects here ===\n");
    EXPECT_FALSE(log.Has("secret-token"));
}

using RoomTestSceneTest = EngineTest;

TEST_F(RoomTestSceneTest, IsTheFirstSceneWhenTheDeploymentSaysSo) {
    // Has to be set before the game starts, as the start is what picks the first scene.
    DeploymentSettings::Current().firstScene = kRoomTestScene;
    StartGame();
    RunFrames(2);
    EXPECT_EQ(Scenes::ActiveName(), kRoomTestScene);
    EXPECT_TRUE(Hands::Sees("Button_Launch P2P"));
    EXPECT_TRUE(Scene::Find<MultiplayerRoomTestController>()->launchModeDropdown);
}

}  // namespace
}  // namespace gravlin::TavrimoIntegration::Network
