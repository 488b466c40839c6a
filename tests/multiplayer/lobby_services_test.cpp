// The lobby and the room service together, as a player and an operator meet them: the real local services, held
// still or left by a game that says no goodbye.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "content/content.h"
#include "multiplayer/lobby/multiplayer_lobby_controller.h"
#include "multiplayer/session/party.h"
#include "platform/core/json.h"
#include "platform/net/http.h"
#include "platform/net/url.h"
#include "platform/scene/scene.h"
#include "platform_client/rooms/room_api_records.h"
#include "support/engine_test.h"
#include "support/hands.h"
#include "support/local_services.h"

namespace gravlin::TavrimoIntegration::UI {
namespace {

/// A driver whose game is elsewhere: each request carries their own token, whoever is signed in here.
class OtherDriver {
public:
    OtherDriver(const LocalServices& services, const std::string& name)
        : rooms(services.Url() + "/api/v1/multiplayer/rooms"), token(services.AccessTokenFor(name)) {}

    ApiRoom Create() {
        return Call(HttpRequest::PostJson(
            rooms,
            ToJson(CreateRoomRequest{.event_id = "e1", .track_id = "t1", .max_players = 4, .rules_version = "v1"})));
    }
    ApiRoom JoinByCode(const std::string& code) {
        return Call(HttpRequest::PostJson(rooms + "/join-by-code", ToJson(JoinByCodeRequest{code, "0"})));
    }
    ApiRoom Look(const std::string& roomId) { return Call(HttpRequest::Get(rooms + "/" + roomId)); }
    ApiRoom SetReady(const std::string& roomId, bool ready) {
        return Call(HttpRequest::PostJson(rooms + "/" + roomId + "/ready", ToJson(ReadyRequest{ready, "0"})));
    }
    ApiRoom Launch(const ApiRoom& room) {
        return Call(
            HttpRequest::PostJson(rooms + "/" + room.room_id + "/launch", ToJson(LaunchRequest{room.revision, "p2p"})));
    }

private:
    ApiRoom Call(HttpRequest request) const {
        const HttpResponse response = HttpCall(std::move(request).WithBearer(token)).TakeResponse();
        EXPECT_TRUE(response.Succeeded()) << response.status << " " << response.body;
        const auto envelope = FromJson<RoomResponseEnvelope>(response.body);
        return envelope && envelope->room ? *envelope->room : ApiRoom{};
    }

    std::string rooms;
    std::string token;
};

/// Connections that the services, held still, never take up: once their queue is full, nothing new reaches them, as
/// when a machine hangs under load. Closed when it goes.
class FullQueue {
public:
    FullQueue(const std::string& url, int count) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(Url::Parse(url)->port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        for (int i = 0; i < count; ++i) {
            sockets.push_back(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
            connect(sockets.back(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
        }
    }
    FullQueue(const FullQueue&) = delete;
    ~FullQueue() {
        for (const int socket : sockets) close(socket);
    }

private:
    std::vector<int> sockets;
};

class LobbyServicesTest : public EngineTest {
protected:
    /// Before the game, which is then started and signed in as Tino, with a room of their lobby's making.
    void StartWith(std::vector<std::string> arguments) {
        services.emplace(std::move(arguments));
        StartGame();
        RunFor(0.5);
        ASSERT_TRUE(SignIn(*this, "Tino"));
        Lobby().OpenLobby();
        RunFor(0.5);
        hands.Click("Button_Create Room");
        RunFor(0.5);
        ASSERT_TRUE(Lobby().IsInRoom());
        room = *SharedRoomClient()->CurrentRoom();
    }

    static MultiplayerLobbyController& Lobby() { return *Scene::Find<MultiplayerLobbyController>(); }

    std::optional<LocalServices> services;
    TavrimoRaceRoomSnapshot room;
    Hands hands{*this};
};

TEST_F(LobbyServicesTest, AnOwnerWhoLeftWhileTheServicesHungIsNotTheirRoomsHostOnceTheyAnswer) {
    StartWith({});
    OtherDriver rudo(*services, "Rudo");
    ASSERT_EQ(rudo.JoinByCode(room.joinCode).members.size(), 2u);

    services->Pause();
    {
        const FullQueue hung(services->Url(), 16);
        // The poll that times out gives up the connection that the lobby had kept open, so the close needs a new one.
        ASSERT_TRUE(RunInRealTimeUntil([] { return Hands::Sees("Cannot reach the services"); }, 15));
        hands.Click("Button_Close Room");
        RunFor(0.5);
        EXPECT_FALSE(Lobby().IsInRoom());
        EXPECT_TRUE(Hands::Sees("Button_Create Room"));
    }
    services->Resume();
    EXPECT_EQ(rudo.Look(room.roomId).owner_player_id, room.ownerPlayerId) << "the services never had the close";

    ApiRoom seen;
    EXPECT_TRUE(RunInRealTimeUntil(
        [&] {
            seen = rudo.Look(room.roomId);
            return seen.status == "closed" || seen.owner_player_id != room.ownerPlayerId;
        },
        10))
        << "the room is " << seen.status << ", its host still " << seen.owner_player_id;
}

TEST_F(LobbyServicesTest, AMemberWhoStopsAskingIsEndedWithinTheBoundButNotWhileThePartyRaces) {
    constexpr double kBoundSeconds = 3;
    StartWith({"--member-timeout", "3"});
    OtherDriver rudo(*services, "Rudo");
    rudo.JoinByCode(room.joinCode);
    ASSERT_TRUE(RunInRealTimeUntil([] { return Hands::Sees("2 / 4 Players"); }, 5));

    // Rudo's game is killed: it asks nothing more. Tino's lobby goes on asking, and keeps the room.
    EXPECT_TRUE(RunInRealTimeUntil([] { return Hands::Sees("1 / 4 Players"); }, kBoundSeconds + 5));
    EXPECT_TRUE(Lobby().IsInRoom());
    EXPECT_TRUE(Lobby().DetermineIsHost());
    EXPECT_FALSE(Hands::Sees("Rudo"));

    // Tino's game hangs, past the bound, while Rudo, back in the room, keeps asking: the room goes on with Rudo, and
    // Tino's lobby, when it runs again, lets go of a room that it is no longer in.
    rudo.JoinByCode(room.joinCode);
    for (int look = 0; look < 2 * (kBoundSeconds + 1); ++look) {
        rudo.Look(room.roomId);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    RunFor(2);
    EXPECT_FALSE(Lobby().IsInRoom());
    EXPECT_TRUE(Hands::Sees("Button_Create Room"));
    EXPECT_TRUE(Hands::Sees("You are no longer in the party room"));
    EXPECT_EQ(rudo.Look(room.roomId).owner_player_id, rudo.Look(room.roomId).members.at(0).player_id);

    // A party out racing asks nothing about its room; its members are given the whole bound again once the owner is
    // back, and the owner who does not come back is passed over like any other member.
    OtherDriver kuda(*services, "Kuda");
    const ApiRoom racing = kuda.Create();
    rudo.JoinByCode(racing.join_code);
    ASSERT_EQ(kuda.Launch(rudo.SetReady(racing.room_id, true)).status, "active");
    std::this_thread::sleep_for(std::chrono::duration<double>(kBoundSeconds + 1));
    EXPECT_EQ(kuda.SetReady(racing.room_id, false).members.size(), 2u);
    ApiRoom left;
    for (int look = 0; look < 2 * (kBoundSeconds + 1); ++look) {
        left = rudo.Look(racing.room_id);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    ASSERT_EQ(left.members.size(), 1u);
    EXPECT_EQ(left.owner_player_id, left.members[0].player_id) << "Rudo has the room";
}

}  // namespace
}  // namespace gravlin::TavrimoIntegration::UI
