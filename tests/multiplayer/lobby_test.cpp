/*
 * Drives the real lobby screen against a room platform held in memory. A test starts a game, puts
 * a client for one player on the fake with Be, then presses buttons or edits the fake's room, and
 * lets game time run until the lobby's poll sees the change. It judges by the status text, the
 * visible buttons and the calls that the fake noted. Be has to follow Launch, which makes a new
 * fake: an earlier client would still talk to the old one. The last test needs no lobby and fills
 * a single member row.
 */
#include "content/content.h"
#include "game_state/music/global_soundtrack_manager.h"
#include "game_state/preference_keys.h"
#include "game_state/quilmar_event_flyer.h"
#include "game_state/scene_names.h"
#include "multiplayer/lobby/lobby_room_member_row_ui.h"
#include "multiplayer/lobby/multiplayer_lobby_controller.h"
#include "multiplayer/session/match_launcher_bridge.h"
#include "multiplayer/session/party.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scene.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/label.h"
#include "platform/ui/text/markup.h"
#include "platform/ui/text/utf8.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/text_field.h"
#include "support/engine_test.h"
#include "support/hands.h"

namespace gravlin::TavrimoIntegration::UI {
namespace {

using Network::MatchLauncherBridge;

/// One room on a platform that answers at once, and notes each call that changes something.
struct FakeRooms : ITavrimoRaceRoomTransport {
    // The owner is p1 from the start, so a test chooses its role by the id it gives to Be. The
    // member list starts empty.
    TavrimoRaceRoomSnapshot room{.roomId = "r1", .joinCode = "ABC123", .ownerPlayerId = "p1", .eventId = "e1"};
    // A call is noted before it is answered, so one that fails in an outage is in the list too.
    // Fetching the room and joining it by id are not noted, which keeps polls out of the list.
    std::vector<std::string> calls;
    bool gone = false;                         ///< the platform has lost the room, as services that restart do
    std::optional<TavrimoRoomException> down;  ///< every call fails so, as with services that have ended

    // An outage comes before a lost room, as nothing could say that the room is gone. The answer
    // is a copy: when a test edits the room, the lobby knows nothing of it until its next call.
    SharedRoomSnapshot Answer() {
        if (down) throw *down;
        if (gone)
            throw TavrimoRoomException("HTTP_ERROR", "[ROOM_NOT_FOUND] There is no such room. (GET /rooms/r1)",
                                       "ROOM_NOT_FOUND");
        return std::make_shared<TavrimoRaceRoomSnapshot>(room);
    }
    // Null when the player is not in the room. The pointer goes stale once the member list
    // changes.
    TavrimoRaceRoomMember* Member(Text playerId) {
        const auto member = std::ranges::find(room.members, playerId, &TavrimoRaceRoomMember::playerId);
        return member == room.members.end() ? nullptr : &*member;
    }

    SharedRoomSnapshot CreateRoom(Text playerId, Text name, const TavrimoRoomOptions& options) override {
        calls.push_back("create " + options.eventId);
        // There is just the one room, so creating it replaces the owner and the members but keeps
        // the id and the code.
        room.ownerPlayerId = playerId;
        room.members = {{.playerId = playerId, .displayName = name}};
        return Answer();
    }
    SharedRoomSnapshot GetRoom(Text, Text) override { return Answer(); }
    SharedRoomSnapshot JoinRoom(Text, Text, Text, Text) override { return Answer(); }
    SharedRoomSnapshot JoinRoomByCode(Text code, Text playerId, Text name, Text vehicleId) override {
        // The code must match exactly, so the lobby has to trim what was typed. A wrong one is
        // refused before it is noted and leaves no trace in the calls.
        if (code != room.joinCode) throw TavrimoRoomException("ROOM_NOT_FOUND", "No room has that code.");
        calls.push_back("join " + code);
        // The member is added before the answer, so a join in an outage takes effect although the
        // caller sees it fail. Joining twice adds a second entry, and leaving removes both.
        room.members.push_back({.playerId = playerId, .displayName = name, .vehicleId = vehicleId});
        return Answer();
    }
    SharedRoomSnapshot LeaveRoom(Text, Text playerId) override {
        calls.push_back("leave");
        // The member goes even when the answer then fails, so a member still present means that no
        // leave was sent.
        std::erase_if(room.members, [&](const auto& member) { return member.playerId == playerId; });
        return Answer();
    }
    SharedRoomSnapshot SetReady(Text, Text playerId, bool ready, Text) override {
        calls.push_back(ready ? "ready" : "unready");
        if (auto* member = Member(playerId)) member->ready = ready;
        return Answer();
    }
    TavrimoLaunchResult LaunchRoom(Text, Text, int revision, Text mode) override {
        calls.push_back(fmt::format("launch {} {}", revision, mode));
        // The match has to be set before the return below, which reads it.
        Launch("m1");
        return {Answer(), *room.matchInfo};
    }
    SharedRoomSnapshot CloseRoom(Text, Text) override {
        // Only the call is noted. The room keeps its status and members, so a test that needs a
        // closed room sets the status itself.
        calls.push_back("close");
        return Answer();
    }
    std::vector<TavrimoRaceRoomEvent> GetEvents(Text, Text, int) override { return {}; }

    // Tests also call this directly, as a launch by somebody else that the lobby can learn of only
    // by polling.
    void Launch(const std::string& matchId) {
        room.status = TavrimoRoomStatus::Active;
        room.matchInfo = TavrimoMatchInfo{.matchId = matchId, .serverEndpoint = "127.0.0.1:7777"};
    }
};

class LobbyTest : public EngineTest {
protected:
    LobbyTest() { Launch(); }

    /// A new game, on a platform of its own.
    void Launch() {
        // A new fake for each game, so no calls, members or outage carry over from one pass of a
        // loop to the next.
        rooms = std::make_shared<FakeRooms>();
        StartGame();
        RunFor(0.5);
    }

    /// This player, with a client of their own on the fake platform, as the lobby would have made it.
    void Be(const std::string& playerId, const std::string& name) {
        // Put in place before the lobby opens, so that the lobby finds this client instead of one
        // for the real services.
        SharedRoomClient() = std::make_shared<TavrimoMultiplayerRoomClient>(playerId, name, rooms);
    }

    void Open() {
        Lobby().OpenLobby();
        RunFor(0.5);
    }

    void JoinWith(const std::string& code) {
        Open();
        Lobby().joinCodeInput->text = code;
        hands.Click("Button_Join");
        RunFor(0.5);
    }

    // Looked up on each use, because the loops restart the game and a kept reference would outlive
    // its lobby.
    static MultiplayerLobbyController& Lobby() { return *Scene::Find<MultiplayerLobbyController>(); }
    static std::string Status() { return Lobby().statusText->text; }

    std::shared_ptr<FakeRooms> rooms = std::make_shared<FakeRooms>();
    Hands hands{*this};
};

TEST_F(LobbyTest, EachRoleSeesItsOwnButtonsAndAPlayerIsKnownByIdBeforeName) {
    struct Case {
        const char* playerId;
        bool isOwner;
    };
    // Both players are called Tino: only the one who made the room may start it.
    for (const auto& [playerId, isOwner] : {Case{"p1", true}, Case{"p2", false}}) {
        SCOPED_TRACE(playerId);
        Restart();
        Launch();
        // The fake's join by id adds nobody, so the owner is listed by hand. The member gets in
        // through the code.
        rooms->room.members = {{.playerId = "p1", .displayName = "Tino"}};
        Be(playerId, "Tino");
        if (isOwner) {
            SharedRoomClient()->JoinRoom("r1", "0");
            Open();
        } else {
            JoinWith("ABC123");
        }
        EXPECT_EQ(Lobby().DetermineIsHost(), isOwner);
        for (const char* button : {"Button_Start Match", "Button_Select Event", "Button_Close Room", "LaunchMode"})
            EXPECT_EQ(Hands::Sees(button), isOwner) << button;
        EXPECT_EQ(Hands::Sees("Button_Leave Room"), !isOwner);
        for (const char* button : {"Button_Ready", "Button_Unready", "Button_Select Vehicle"})
            EXPECT_TRUE(Hands::Sees(button)) << button;
        Lobby().CloseLobbyAndReturnToMainMenu();
        // One way out for both roles, but the owner's closes the room for the party while a
        // member's only leaves it.
        EXPECT_EQ(rooms->calls.back(), isOwner ? "close" : "leave");
    }
}

TEST_F(LobbyTest, AJoinNeedsACodeAndAWrongOneIsShown) {
    Be("p2", "Rudo");
    // Spaces alone count as no code, and the lobby says so without asking the platform.
    JoinWith("   ");
    EXPECT_EQ(Status(), "Enter a join code first.");
    EXPECT_TRUE(rooms->calls.empty());

    JoinWith(" XYZ ");
    EXPECT_EQ(Status(), "[ROOM_NOT_FOUND] No room has that code.");
    EXPECT_TRUE(Hands::Sees("Button_Create Room"));

    JoinWith(" ABC123 ");
    // Only the good code is listed: the blank one was never sent, and the wrong one was refused
    // before being noted.
    EXPECT_EQ(rooms->calls, std::vector<std::string>{"join ABC123"});
    EXPECT_TRUE(Hands::Sees("Code: ABC123"));
    EXPECT_TRUE(Hands::Sees("1 / 4 Players"));
}

TEST_F(LobbyTest, TheEventChosenBeforeTheRoomIsTheRoomsEvent) {
    Be("p1", "Tino");
    Open();
    hands.Click("Button_Choose Event");
    RunFor(0.5);
    ASSERT_TRUE(Hands::Sees("EventFlyerSelectionPanel"));
    hands.Press(Key::Return);
    RunFor(0.5);
    hands.Click("Button_Create Room");
    // The event comes from the flyer panel. Where no event is chosen, as in the keyboard and
    // gamepad test below, the room is created with midnight_spin_fest.
    EXPECT_EQ(rooms->calls, std::vector<std::string>{"create borrowdale_main_gate"});
}

TEST_F(LobbyTest, ALaunchHandsTheRoomsMatchToTheRaceOnce) {
    for (const bool byOwner : {true, false}) {
        SCOPED_TRACE(byOwner ? "the owner launches" : "a member's poll finds the launch");
        Restart();
        Launch();
        // Left over from another event on purpose: the launch has to replace both values with the
        // room's own, so the limit goes from 30 to 75.
        Preferences::SetText(keys::kActiveEventId, "another_event");
        Preferences::SetFloat(keys::kActiveEventTimeLimit, 30);
        Lobby().eventFlyers = {std::make_shared<QuilmarEventFlyer>(
            QuilmarEventFlyer{.eventId = "e1", .eventName = "Night Spin", .eventTimeLimit = 75})};
        Be(byOwner ? "p1" : "p2", byOwner ? "Tino" : "Rudo");
        JoinWith("ABC123");
        for (int press = 0; press < 3; ++press) Lobby().SetReady();
        // The log runs on through both passes, so the launch is counted from here: the second pass
        // would otherwise find the first one's line.
        const int launchesBefore = log.Count("Match launched. MatchId=m1");
        if (byOwner) {
            Lobby().launchModeDropdown->value = 2;
            hands.Click("Button_Start Match");
            // The 0 is the room's revision, which the fake never raises, and the mode is the
            // dropdown's entry at index 2.
            EXPECT_EQ(rooms->calls.back(), "launch 0 dedicated");
        } else {
            rooms->Launch("m1");
            RunFor(1.6);
        }
        ASSERT_TRUE(MatchLauncherBridge::PendingMatchInfo().has_value());
        EXPECT_EQ(MatchLauncherBridge::PendingMatchInfo()->matchId, "m1");
        EXPECT_EQ(Preferences::GetText(keys::kActiveEventId), "e1");
        EXPECT_EQ(Preferences::GetText(keys::kActiveEventName), "Night Spin");
        EXPECT_EQ(Preferences::GetFloat(keys::kActiveEventTimeLimit), 75);
        EXPECT_EQ(log.Count("Match launched. MatchId=m1"), launchesBefore + 1);
        // The change of scene needs a frame before it shows.
        RunFrames(1);
        EXPECT_NE(Scenes::ActiveName(), kMainMenuScene);
        // The race has a run's music under its engines, as an offline run has.
        const GlobalSoundtrackManager& music = *GlobalSoundtrackManager::Instance();
        EXPECT_TRUE(RunInRealTimeUntil(
            [&] {
                return music.musicSource->clip != music.mainMenuTheme &&
                       music.musicSource->volume == music.gameplayVolume;
            },
            10));
    }
}

TEST_F(LobbyTest, BackFromARaceThePartyReadiesUpAgainAndTheOldMatchIsOver) {
    Be("p2", "Rudo");
    rooms->room.members = {{.playerId = "p1", .displayName = "Tino"}, {.playerId = "p2", .displayName = "Rudo"}};
    rooms->Launch("m1");
    SharedRoomClient()->JoinRoom("r1", "0");
    SharedRoomClient()->RefreshSnapshot();
    // These steps leave the client as it is after a race: it has seen m1 and put it behind it,
    // while the platform still has the room active with that match.
    SharedRoomClient()->ClearMatchAndResetToLobby();

    Open();
    EXPECT_EQ(rooms->calls, std::vector<std::string>{"unready"});
    EXPECT_EQ(Status(), "Connected to party room. Choose event or vehicle and ready up!");
    RunFor(1.6);
    // The fake still answers Active with m1. The status reads Open and no match is pending because
    // the client counts the match it has cleared as over.
    EXPECT_EQ(Status(), "Party Lobby (Code: ABC123) | Status: Open");
    EXPECT_FALSE(MatchLauncherBridge::PendingMatchInfo().has_value());

    // A new match id is what tells a new launch from the old one.
    rooms->Launch("m2");
    RunFor(1.6);
    EXPECT_EQ(MatchLauncherBridge::PendingMatchInfo()->matchId, "m2");
}

TEST_F(LobbyTest, EscapeClosesTheLobbyAndTheMenuComesBack) {
    Be("p2", "Rudo");
    JoinWith("ABC123");
    hands.Press(Key::Escape);
    RunFor(0.5);
    EXPECT_EQ(rooms->calls.back(), "leave");
    EXPECT_FALSE(Lobby().IsInRoom());
    EXPECT_TRUE(Hands::Sees("Button_Play"));
    EXPECT_FALSE(Hands::Sees("LobbyPanel"));
}

TEST_F(LobbyTest, AMemberWhoseRoomTheHostClosesIsLetOut) {
    Be("p2", "Rudo");
    JoinWith("ABC123");
    // Set on the platform's side without a call, as the host would do it from elsewhere. Only the
    // poll can bring it here.
    rooms->room.status = TavrimoRoomStatus::Closed;
    RunFor(1.6);
    EXPECT_EQ(rooms->calls.back(), "leave");
    EXPECT_FALSE(Lobby().IsInRoom());
    EXPECT_TRUE(Hands::Sees("Button_Create Room"));
    EXPECT_EQ(Status(), "The host closed the room. Create a new one or enter a join code.");
}

TEST_F(LobbyTest, ARoomThatIsGoneIsShownAsGoneWhetherPolledOrComeBackTo) {
    const std::string gone =
        "The party room is gone: the services no longer have it. Create a new one or enter a join code.";
    for (const bool afterRace : {false, true}) {
        SCOPED_TRACE(afterRace ? "back from a race" : "waiting in the room");
        Restart();
        Launch();
        Be("p2", "Rudo");
        JoinWith("ABC123");
        rooms->gone = true;
        // Two ways to find out: opening the lobby asks the platform at once, while a player
        // waiting in the room learns of it from the next poll.
        afterRace ? Open() : RunFor(1.6);
        EXPECT_FALSE(Lobby().IsInRoom());
        EXPECT_EQ(Status(), gone);
        EXPECT_TRUE(log.Has("The room is gone: [ROOM_NOT_FOUND] There is no such room."));
        EXPECT_TRUE(Hands::Sees("Button_Create Room"));
        EXPECT_FALSE(Hands::Sees("Code: ABC123"));
        RunFor(1.6);
        // More than a poll's time has passed with the room still gone, so a lobby that went on
        // polling would have logged an error by now.
        EXPECT_EQ(log.Count("Poll error"), 0);
    }
}

TavrimoRoomException Unreachable(const std::string& message) {
    // The last argument is what marks a failure to reach the services. The errors for a missing
    // room or a wrong code leave it out, and the lobby treats those as answers.
    return TavrimoRoomException("HTTP_ERROR", message, "", true);
}

TEST_F(LobbyTest, ServicesThatCannotBeReachedAreShownSoUntilTheyAnswerAgain) {
    const struct {
        const char* door;
        bool afterRace;
        // A failed connection and a 503 from something in front of the services count alike as
        // unreachable. The text must come up whole in the status.
        std::string failure;
    } cases[] = {
        {"waiting in the room", false, "Couldn't connect to server (GET http://127.0.0.1:8470/rooms/r1)"},
        {"back from a race", true, "HTTP 503: <html>upstream down</html> (POST http://127.0.0.1:8470/rooms/r1/ready)"},
    };
    for (const auto& [door, afterRace, failure] : cases) {
        SCOPED_TRACE(door);
        Restart();
        Launch();
        Be("p2", "Rudo");
        JoinWith("ABC123");
        // Taken afresh in each pass, as the log keeps the first pass's error.
        const int pollErrors = log.Count("Poll error");
        rooms->down = Unreachable(failure);
        if (afterRace) {
            Open();
        } else {
            // Long enough for one failed poll; the further 1.5 seconds bring the second, which
            // makes it an outage. Opening the lobby needs no second failure, since the player is
            // waiting for that answer.
            RunFor(1.6);
            EXPECT_EQ(Status(), "Party Lobby (Code: ABC123) | Status: Open") << "one failed poll is not yet an outage";
            RunFor(1.5);
        }
        EXPECT_EQ(Status(), "Cannot reach the services: " + failure +
                                ". Trying again every few seconds; leaving works without them.");
        // An outage is no reason to drop the room, unlike the answer that the room is gone.
        EXPECT_TRUE(Lobby().IsInRoom());
        for (const Button* needsServices : {Lobby().readyButton.Get(), Lobby().unreadyButton.Get()})
            EXPECT_FALSE(needsServices->interactable);
        // Failed calls are noted too, so an unchanged size means that nothing was sent, not merely
        // that it failed.
        const size_t callsBefore = rooms->calls.size();
        hands.Click("Button_Ready");
        EXPECT_EQ(rooms->calls.size(), callsBefore) << "Ready is not sent to services that are down";
        // Time for several more polls, all of which fail. Logging each would raise the count by
        // more than one.
        RunFor(6);
        EXPECT_EQ(log.Count("Poll error"), pollErrors + 1) << "once for the whole outage";

        rooms->down.reset();
        // The first poll that gets through clears the message and gives the buttons back, with no
        // action from the player.
        RunFor(1.6);
        EXPECT_EQ(Status(), "Party Lobby (Code: ABC123) | Status: Open");
        EXPECT_TRUE(Lobby().readyButton->interactable);
        hands.Click("Button_Ready");
        EXPECT_EQ(rooms->calls.back(), "ready");
    }
}

TEST_F(LobbyTest, ARoomCanBeLeftWhileTheServicesCannotBeReached) {
    const struct {
        const char* how;
        const char* playerId;
        const char* button;  ///< none: Escape
    } cases[] = {
        {"a member leaves", "p2", "Button_Leave Room"},
        {"the owner closes the room", "p1", "Button_Close Room"},
        {"Escape", "p2", nullptr},
    };
    for (const auto& [how, playerId, button] : cases) {
        SCOPED_TRACE(how);
        Restart();
        Launch();
        rooms->room.members = {{.playerId = "p1", .displayName = "Tino"}};
        // The ids are plain character pointers. Making one side a string compares the text and not
        // the addresses.
        Be(playerId, playerId == std::string("p1") ? "Tino" : "Rudo");
        if (playerId == std::string("p1")) {
            SharedRoomClient()->JoinRoom("r1", "0");
            Open();
        } else {
            JoinWith("ABC123");
        }
        const int pollErrors = log.Count("Poll error");
        rooms->down = Unreachable("Couldn't connect to server (GET http://127.0.0.1:8470/rooms/r1)");
        // Time for two failed polls, so the outage is known and has been logged once before the
        // player leaves.
        RunFor(3.1);
        button ? hands.Click(button) : hands.Press(Key::Escape);
        RunFor(0.5);
        EXPECT_FALSE(Lobby().IsInRoom());
        // As long again as it took to find the outage. If polling went on without a room, the
        // errors would go on too.
        RunFor(3.1);
        EXPECT_EQ(log.Count("Poll error"), pollErrors + 1) << "polling has stopped";

        // The services may never have had the call that failed: they are told again once they answer, and only then.
        const std::string owed = playerId == std::string("p1") ? "close" : "leave";
        const auto tries = [&] { return std::ranges::count(rooms->calls, owed); };
        // The call made on leaving failed but was noted, so it is in this count. Recovery must add
        // exactly one.
        const auto failedTries = tries();
        rooms->down.reset();
        RunFor(5.1);
        EXPECT_EQ(tries(), failedTries + 1) << "the services are told once they answer";
        // The first 5.1 seconds were enough for one retry, and this is enough for two more, so a
        // debt that was not struck off would show here.
        RunFor(11);
        EXPECT_EQ(tries(), failedTries + 1) << "and told once";
        Open();
        EXPECT_TRUE(Hands::Sees("Button_Create Room")) << "the dead room is not resumed";
        EXPECT_FALSE(Hands::Sees("Code: ABC123"));
    }
}

TEST_F(LobbyTest, AJoinWhoseAnswerNeverCameIsUndoneOnceTheServicesAnswer) {
    Be("p2", "Rudo");
    Open();
    // The fake carries the join out before its answer is lost, as services that hang for a while do.
    rooms->down = Unreachable("Timeout was reached");
    JoinWith("ABC123");
    EXPECT_FALSE(Lobby().IsInRoom());
    EXPECT_EQ(Status(), "Cannot reach the services: Timeout was reached.");
    // The platform has Rudo as a member while their own lobby does not think it is in a room. This
    // is the mismatch that has to be undone.
    ASSERT_TRUE(rooms->Member("p2"));

    RunFor(5.1);
    // The fake removes a leaving member even when its answer fails, so Rudo still being listed
    // shows that the lobby held the leave back.
    EXPECT_TRUE(rooms->Member("p2")) << "nothing gets through while they are down";
    rooms->down.reset();
    RunFor(5.1);
    EXPECT_FALSE(rooms->Member("p2")) << "the owner no longer sees a member who is not there";
    EXPECT_EQ(rooms->calls.back(), "leave");
    EXPECT_EQ(Status(), "The services answer again. Create a new room or enter a join code.");
    EXPECT_TRUE(Hands::Sees("Button_Create Room"));

    // Joining the same room again, before the services are told, is what the player wanted: it is not undone.
    rooms->down = Unreachable("Timeout was reached");
    JoinWith("ABC123");
    rooms->down.reset();
    // This join gets through before the retry falls due, and it has to cancel the leave still owed
    // from the failed one.
    JoinWith("ABC123");
    ASSERT_TRUE(Lobby().IsInRoom());
    // Two retry periods, in which a leave still owed would throw the player out of the room they
    // now want.
    RunFor(11);
    EXPECT_TRUE(Lobby().IsInRoom());
    EXPECT_TRUE(rooms->Member("p2"));
    // The one leave is from the first half of the test.
    EXPECT_EQ(std::ranges::count(rooms->calls, "leave"), 1);
}

TEST_F(LobbyTest, EachRoomCallThatFailsSaysSoEvenWhenTheLastFailedAlike) {
    Be("p1", "Tino");
    Open();
    const std::string outage = "Cannot reach the services: Couldn't connect to server.";
    rooms->down = Unreachable("Couldn't connect to server");
    hands.Click("Button_Create Room");
    EXPECT_EQ(Status(), outage);
    // Puts another message in the status, so the first press of the loop has to bring the outage
    // text back.
    JoinWith("");
    EXPECT_EQ(Status(), "Enter a join code first.");
    for (int press = 1; press <= 3; ++press) {
        // From the second press on, the text to show is the one already showing. It must still
        // count as a new failure.
        hands.Click("Button_Create Room");
        EXPECT_EQ(Status(), outage) << press;
    }
    // One press before the loop and three in it. The blank join code is not a failed call and adds
    // nothing.
    EXPECT_EQ(log.Count("[MultiplayerLobbyController] " + outage), 4);
}

TEST_F(LobbyTest, TheKeysAndTheGamepadReachEveryStepOfTheParty) {
    for (const InputDevice device : {InputDevice::Keyboard, InputDevice::Gamepad}) {
        SCOPED_TRACE(device == InputDevice::Keyboard ? "keyboard" : "gamepad");
        Restart();
        Launch();
        Be("p1", "Tino");
        Open();
        hands.Choose("Button_Create Room", device);
        RunFor(0.5);
        hands.Choose("Button_Select Vehicle", device);
        RunFor(0.5);
        ASSERT_TRUE(Hands::Sees("VehicleSelectPanel"));
        // Going back must close the vehicle panel alone. If it reached the lobby, the owner's room
        // would be closed, and the exact list of calls below would hold a close.
        device == InputDevice::Keyboard ? hands.Press(Key::Escape) : hands.Press(GamepadButton::East);
        RunFor(0.5);
        hands.Choose("Button_Ready", device);
        // Ready is noted once, so choosing the button does not press it twice.
        EXPECT_EQ(rooms->calls, (std::vector<std::string>{"create midnight_spin_fest", "ready"}));
    }
}

using MemberRowTest = EngineTest;

TEST_F(MemberRowTest, ANameIsShownAsWrittenAndTheOwnerIsMarked) {
    SceneObject& object = Scene::Create("Row");
    auto& row = object.Add<LobbyRoomMemberRowUI>();
    Label& name = object.Add<Label>();
    row.playerNameText = name;
    // The name carries markup and a line break, both of which a player could type. The second
    // argument is the owner's id, which here is this member's own and so earns the mark.
    row.Populate({.playerId = "p1", .displayName = "<b>Mallory</b>\n", .ready = true}, "p1");
    std::string shown;
    // Compares the characters that would be drawn and not the label's raw text. Tags taken as
    // markup would be missing from these, while the raw text may hold whatever escapes keep them
    // visible.
    for (const StyledCharacter& character : ParseMarkup(name.text, 20)) shown += EncodeUtf8({&character.character, 1});
    EXPECT_EQ(shown, "<b>Mallory</b>  [HOST]");
}

}  // namespace
}  // namespace gravlin::TavrimoIntegration::UI
