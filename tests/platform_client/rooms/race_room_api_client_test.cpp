/*
 * Checks how TavrimoRaceRoomApiClient turns calls into HTTP requests, and answers into rooms,
 * matches and events or a TavrimoRoomException. The usual course is to script an answer in the
 * FaultyService, call through a client for player p1, and look at the outcome and the recorded
 * requests. An answer scripted for a path also serves the paths below it, so one for kRooms covers
 * join, ready and launch alike. Scripting a path again replaces its answer, while the record of
 * calls keeps growing within a test.
 */
#include "platform/core/json.h"
#include "platform/os/paths.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "platform_client/auth/tavrimo_auth_manager.h"
#include "platform_client/rooms/tavrimo_race_room_api_client.h"
#include "support/engine_test.h"
#include "support/faulty_service.h"

namespace gravlin::TavrimoIntegration {
namespace {

using Response = FaultyService::Response;

constexpr const char* kRooms = "/api/v1/multiplayer/rooms";
// Carries one oddity for each check in the first test: a status in lower case, a connection in
// upper case, an empty connection, and a match with a blank id.
constexpr const char* kRoomAnswer =
    R"({"room": {"room_id": "r1", "status": "launching", "owner_player_id": "p1", "revision": 4,
                 "members": [{"player_id": "p1", "display_name": "Tendai", "connection": "CONNECTED"},
                             {"player_id": "p2", "display_name": "Rudo", "connection": ""}]},
        "match": {"match_id": ""}})";
constexpr const char* kLaunchAnswer =
    R"({"room": {"room_id": "r1", "status": "Active"},
        "match": {"match_id": "m7", "join_token": "jt", "server_endpoint": "127.0.0.1:7777", "host_player_id": "p1"}})";

bool Holds(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

class RaceRoomApiClientTest : public EngineTest {
protected:
    /// The trailing slash is the platform's root as a deployment may write it.
    TavrimoRaceRoomApiClient Client(const std::string& token = "given-token") {
        return TavrimoRaceRoomApiClient("p1", token, platform.Url() + "/api/v1/");
    }

    // The address as error messages quote it. It has a single slash where the root ends, so
    // comparing with it also checks that the client's trailing slash is not doubled.
    std::string RoomPath(const std::string& rest = "") const { return platform.Url() + kRooms + "/r1" + rest; }

    /// A sign-in manager holding a session that a refresh can renew, its refresh sent here.
    TavrimoAuthManager& SignedIn() {
        // The expiry lies far ahead, so a refresh comes from a 401 and not from the clock.
        const TavrimoAuthCacheData session{.accessToken = "old-token",
                                           .refreshToken = "refresh-token",
                                           .expiresAtUtc = "2099-01-01T00:00:00.0000000Z",
                                           .user = TavrimoOAuthUserDto{.id = "p1", .name = "Tendai"}};
        // The session has to be on disk before the manager exists, since no later step hands it
        // over.
        EXPECT_TRUE(Files::Write(Paths::Data() / "tavrimo_auth_cache.json", ToJson(session)));
        auto& auth = Scene::CreateWith<TavrimoAuthManager>("TavrimoAuthManager");
        auth.refreshEndpoint = platform.Url() + "/oauth/token/refresh";
        return auth;
    }

    FaultyService platform;
};

TEST_F(RaceRoomApiClientTest, AnswersAreReadInEitherFormWithTheirNamesInAnyCase) {
    platform.Answer(std::string(kRooms) + "/r1", {.body = kRoomAnswer});
    const SharedRoomSnapshot room = Client().GetRoom("r1", "p1");
    ASSERT_TRUE(room);
    EXPECT_EQ(room->status, TavrimoRoomStatus::Launching);
    EXPECT_EQ(room->revision, 4);
    ASSERT_EQ(room->members.size(), 2u);
    EXPECT_EQ(room->members[0].connection, TavrimoMemberConnection::Connected);
    EXPECT_EQ(room->members[1].connection, TavrimoMemberConnection::Disconnected);
    EXPECT_FALSE(room->matchInfo) << "a match without an id is no match";

    // The room may be wrapped in room or stand at the top level, and its status may be a name or a
    // number. The unknown name starting falls back to Open, while a blank id, an empty object and
    // text that is no JSON all count as no room and throw.
    const struct {
        const char* answer;
        std::optional<TavrimoRoomStatus> status;  ///< none: no room in it
    } cases[] = {
        {R"({"room": {"room_id": "r1", "status": "starting"}})", TavrimoRoomStatus::Open},
        {R"({"roomId": "r1", "status": 4})", TavrimoRoomStatus::Closed},
        {R"({"room": {"room_id": ""}})", std::nullopt},
        {"{}", std::nullopt},
        {"not json", std::nullopt},
    };
    for (const auto& [answer, status] : cases) {
        platform.Answer(std::string(kRooms) + "/r1", {.body = answer});
        if (status) {
            EXPECT_EQ(Client().GetRoom("r1", "p1")->status, *status) << answer;
            continue;
        }
        try {
            Client().GetRoom("r1", "p1");
            ADD_FAILURE() << answer;
        } catch (const TavrimoRoomException& error) {
            EXPECT_EQ(error.Code(), "ROOM_NOT_FOUND") << answer;
            EXPECT_STREQ(error.what(), "Room r1 not found.");
        }
    }
}

TEST_F(RaceRoomApiClientTest, RequestsNameTheRoomInThePathAndCarryTheTokenAndTheBody) {
    platform.Answer(kRooms, {.body = kLaunchAnswer});
    TavrimoRaceRoomApiClient client = Client();

    // An empty mode is sent as auto. The one answer for kRooms serves this call and the two after
    // it.
    const TavrimoLaunchResult launch = client.LaunchRoom("r1", "p1", 4, "");
    EXPECT_EQ(launch.match.matchId, "m7");
    EXPECT_EQ(launch.match.hostPlayerId, "p1");
    // The match is handed over in launch.match and is not copied into the room.
    EXPECT_FALSE(launch.room->matchInfo);
    // The id is escaped before it goes into the path: the space becomes %20 and the slash %2F, so
    // the slash cannot split the id into two segments.
    client.LaunchRoom("r 1/x", "p1", 5, "dedicated");
    client.CreateRoom("p1", "Tendai", {.eventId = "ev", .maxPlayers = 6, .isPrivate = false});

    const std::vector<FaultyService::Call> calls = platform.Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].target, std::string(kRooms) + "/r1/launch");
    EXPECT_EQ(calls[0].body, R"({"expected_revision":4,"mode":"auto"})");
    EXPECT_TRUE(Holds(calls[0].headers, "Authorization: Bearer given-token"));
    EXPECT_TRUE(Holds(calls[0].headers, "application/json"));
    EXPECT_EQ(calls[1].target, std::string(kRooms) + "/r%201%2Fx/launch");
    EXPECT_TRUE(Holds(calls[1].body, R"("mode":"dedicated")"));
    EXPECT_EQ(calls[2].target, kRooms);
    EXPECT_TRUE(Holds(calls[2].body, R"("mode":"race","event_id":"ev")")) << calls[2].body;
    EXPECT_TRUE(Holds(calls[2].body, R"("max_players":6,"private":false)")) << calls[2].body;
    EXPECT_FALSE(Holds(calls[2].body, "Tendai")) << "the platform knows the player by the token";

    // An empty room id is refused with invalid_argument before a request is made, so the count of
    // three calls stays. An empty player id is refused by the constructor itself.
    EXPECT_THROW(client.SetReady("", "p1", true, "3"), std::invalid_argument);
    EXPECT_THROW(client.GetEvents("", "p1", 0), std::invalid_argument);
    EXPECT_EQ(platform.Calls().size(), 3u) << "nothing is sent for no room";
    EXPECT_THROW(TavrimoRaceRoomApiClient("", "token"), std::invalid_argument);
}

TEST_F(RaceRoomApiClientTest, TheEventFeedIsAskedFromTheCursorAndMayBeEmpty) {
    platform.Answer(std::string(kRooms) + "/r1/events",
                    {.body = R"({"events": [{"event_id": "e1", "cursor": 13, "type": "member_joined"},
                                            {"event_id": "e2", "cursor": 14, "payload": "{\"x\":1}"}]})"});
    // The cursor is the last one already seen: 12 goes out as afterCursor=12 and the feed goes on
    // from 13. A missing payload reads as empty, and a given one is the inner JSON text with its
    // escapes undone.
    const std::vector<TavrimoRaceRoomEvent> events = Client().GetEvents("r1", "p1", 12);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, "member_joined");
    EXPECT_EQ(events[0].payload, "");
    EXPECT_EQ(events[1].payload, R"({"x":1})");
    EXPECT_EQ(platform.Calls().back().target, std::string(kRooms) + "/r1/events?afterCursor=12");

    // An answer without an events list is an empty feed and no error, whereas GetRoom throws on
    // the same body.
    platform.Answer(std::string(kRooms) + "/r1/events", {.body = "{}"});
    EXPECT_TRUE(Client().GetEvents("r1", "p1", 14).empty());
}

TEST_F(RaceRoomApiClientTest, AFailureNamesThePlatformsCodeOrItsStatusAndTheRequestAndLogsAnyOtherAnswer) {
    std::string proxyPage = "<html><head><title>502 Bad Gateway</title></head><body>\n";
    while (proxyPage.size() < 1600) proxyPage += "<p>The upstream server did not answer in time.</p>\n";
    // A platform error gives its code and message, and the other failures give the status with its
    // standard phrase. 599 has no such phrase, so the number stands alone. The 200 case is no
    // failure of the request but lacks a room.
    const struct {
        Response answer;
        std::string reason;  ///< empty: not a failure of the request
    } cases[] = {
        {{.status = 409,
          .body = R"({"error": {"code": "ROOM_FULL", "message": "The room is full.", "retryable": false}})"},
         "[ROOM_FULL] The room is full."},
        {{.status = 503,
          .body = R"({"error": {"code": "MAINTENANCE", "message": "Back at 04:00 UTC.", "retryable": true}})"},
         "[MAINTENANCE] Back at 04:00 UTC."},
        {{.status = 503, .body = "<html>Service Unavailable</html>"}, "HTTP 503 Service Unavailable"},
        {{.status = 502, .body = proxyPage}, "HTTP 502 Bad Gateway"},
        {{.status = 500, .body = "<html>upstream down</html>"}, "HTTP 500 Internal Server Error"},
        {{.status = 599, .body = "?"}, "HTTP 599"},
        {{.status = 200, .body = "{}"}, ""},
    };
    for (const auto& [answer, reason] : cases) {
        SCOPED_TRACE(answer.status);
        platform.Answer(kRooms, answer);
        try {
            Client().JoinRoom("r1", "p1", "Tendai", "3");
            ADD_FAILURE() << answer.body;
        } catch (const TavrimoRoomException& error) {
            const std::string message = error.what();
            // Code is HTTP_ERROR for each failing status here, even if the platform names a code
            // of its own, which goes into PlatformCode instead.
            EXPECT_EQ(error.Code(), answer.status == 200 ? "JOIN_FAILED" : "HTTP_ERROR");
            // Cuts the code out of the expected reason: in [ROOM_FULL] the closing bracket is at
            // index 10, so nine characters are taken from index 1.
            EXPECT_EQ(error.PlatformCode(),
                      Holds(answer.body, "\"code\"") ? reason.substr(1, reason.find(']') - 1) : "");
            if (reason.empty()) {
                EXPECT_EQ(message, "Failed to join room r1: {}");
                continue;
            }
            EXPECT_EQ(message, reason + " (POST " + RoomPath("/join") + ")");
            EXPECT_EQ(error.Reason(), reason);
            // A page that is not the platform's own goes whole to the log, and nowhere else.
            const bool platformsOwn = reason.starts_with("[");
            EXPECT_EQ(log.Has(answer.body), !platformsOwn);
        }
    }
}

TEST_F(RaceRoomApiClientTest, APlatformThatDoesNotTakeTheRequestUpIsToldFromOneThatRefusesIt) {
    // Unreachable covers a broken connection and the 5xx answers. A 4xx answer or a 200 without a
    // room shows that the platform did take the request up, so the flag stays false.
    const struct {
        const char* what;
        Response answer;
        bool unreachable;
    } cases[] = {
        {"cut off", {.body = kRoomAnswer, .fault = Response::Fault::DropMidway}, true},
        {"down for now", {.status = 503, .body = ""}, true},
        {"failing inside", {.status = 500, .body = "<html>upstream down</html>"}, true},
        {"room gone",
         {.status = 404, .body = R"({"error": {"code": "ROOM_NOT_FOUND", "message": "There is no such room."}})"},
         false},
        {"room full",
         {.status = 409, .body = R"({"error": {"code": "ROOM_FULL", "message": "The room is full."}})"},
         false},
        {"signed out", {.status = 401, .body = ""}, false},
        {"no room in the answer", {.body = "{}"}, false},
    };
    for (const auto& [what, answer, unreachable] : cases) {
        platform.Answer(kRooms, answer);
        try {
            Client().SetReady("r1", "p1", true, "3");
            ADD_FAILURE() << what;
        } catch (const TavrimoRoomException& error) {
            EXPECT_EQ(error.ServicesUnreachable(), unreachable) << what << ": " << error.what();
        }
    }

    std::string nobodyThere;
    {
        // The service ends with this block, which leaves its URL pointing at a port where nobody
        // listens. The refused connection must surface as HTTP_ERROR, like a bad status.
        const FaultyService gone;
        nobodyThere = gone.Url();
    }
    try {
        TavrimoRaceRoomApiClient("p1", "token", nobodyThere + "/api/v1").GetRoom("r1", "p1");
        ADD_FAILURE() << "a closed port answered";
    } catch (const TavrimoRoomException& error) {
        EXPECT_TRUE(error.ServicesUnreachable()) << error.what();
        EXPECT_EQ(error.Code(), "HTTP_ERROR");
    }

    // Leaving is not held up twice as long by asking a platform that is down in both forms.
    platform.Answer(std::string(kRooms) + "/r1/leave", {.status = 503, .body = ""});
    // A 503 ends the attempt after the POST. The DELETE form is tried after a 404, as the next
    // test shows.
    EXPECT_THROW(Client().LeaveRoom("r1", "p1"), TavrimoRoomException);
    EXPECT_EQ(platform.CountCalls(std::string(kRooms) + "/r1/leave"), 1);
}

TEST_F(RaceRoomApiClientTest, ALeaveThatCannotBePostedIsSentAsADelete) {
    platform.Answer(std::string(kRooms) + "/r1/leave", {.status = 404, .body = "{}", .method = "POST"});
    platform.Answer(std::string(kRooms) + "/r1/leave", {.body = R"({"room": {"room_id": "r1"}})", .method = "DELETE"});
    EXPECT_EQ(Client().LeaveRoom("r1", "p1")->roomId, "r1");
    std::vector<FaultyService::Call> calls = platform.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "POST");
    EXPECT_EQ(calls[1].method, "DELETE");

    // Only the DELETE answer is replaced. The POST still meets its 404, so the fallback runs again
    // and the error names the DELETE, the last request made.
    platform.Answer(std::string(kRooms) + "/r1/leave", {.status = 503, .body = "", .method = "DELETE"});
    try {
        Client().LeaveRoom("r1", "p1");
        ADD_FAILURE();
    } catch (const TavrimoRoomException& error) {
        EXPECT_EQ(error.Code(), "HTTP_ERROR");
        EXPECT_TRUE(std::string(error.what()).ends_with(" (DELETE " + RoomPath("/leave") + ")")) << error.what();
    }
}

TEST_F(RaceRoomApiClientTest, A401IsRefreshedOnceAndRetriedOnceWithTheNewToken) {
    TavrimoAuthManager& auth = SignedIn();
    // This answer holds for the retry as well, so the call goes 401, refresh, retry, 401 and then
    // throws.
    platform.Answer(kRooms, {.status = 401, .body = ""});
    // The answer brings no new refresh token. The manager has to keep the one it holds, or the
    // refresh further down could not be sent.
    platform.Answer("/oauth/token/refresh", {.body = R"({"access_token": "new-token", "expires_in": 3600})"});
    EXPECT_THROW(Client().GetRoom("r1", "p1"), TavrimoRoomException);
    EXPECT_EQ(platform.CountCalls("/oauth/token/refresh"), 1);
    std::vector<FaultyService::Call> tries;
    for (const auto& call : platform.Calls())
        if (call.target.starts_with(kRooms)) tries.push_back(call);
    ASSERT_EQ(tries.size(), 2u) << "a 401 on the retry is not refreshed again";
    EXPECT_TRUE(Holds(tries[0].headers, "Bearer old-token")) << "the sign-in's token before the one given";
    EXPECT_TRUE(Holds(tries[1].headers, "Bearer new-token"));
    EXPECT_EQ(auth.AccessToken(), "new-token");

    platform.Answer(kRooms, {.body = R"({"room": {"room_id": "r1"}})"});
    EXPECT_EQ(Client().GetRoom("r1", "p1")->roomId, "r1");

    platform.Answer(kRooms, {.status = 401, .body = ""});
    platform.Answer("/oauth/token/refresh", {.status = 400, .body = R"({"error": "invalid_grant"})"});
    EXPECT_THROW(Client().GetRoom("r1", "p1"), TavrimoRoomException);
    // The count runs over the whole test: one refresh from the first part and the refused one
    // here.
    EXPECT_EQ(platform.CountCalls("/oauth/token/refresh"), 2);
    EXPECT_FALSE(auth.HasValidSession()) << "a refused refresh ends the session";
}

TEST_F(RaceRoomApiClientTest, AReconnectAsksForTheMatchAndReadsItInItsOwnNames) {
    // The answer is the match itself, without a wrapper and with names in camel case. The request
    // body repeats the id that is already in the path.
    platform.Answer("/api/v1/multiplayer/matches/m7/reconnect",
                    {.body = R"({"matchId": "m7", "joinToken": "jt2", "serverEndpoint": "127.0.0.1:7777"})"});
    const std::optional<TavrimoMatchInfo> match = Client().ReconnectMatch("m7", "jt");
    ASSERT_TRUE(match);
    EXPECT_EQ(match->joinToken, "jt2");
    EXPECT_EQ(match->serverEndpoint, "127.0.0.1:7777");
    EXPECT_EQ(platform.Calls().back().body, R"({"match_id":"m7","join_token":"jt"})");

    // Unlike a room lookup, an unreadable answer gives nullopt here and does not throw.
    platform.Answer("/api/v1/multiplayer/matches/m7/reconnect", {.body = "no match here"});
    EXPECT_FALSE(Client().ReconnectMatch("m7", "jt"));
}

}  // namespace
}  // namespace gravlin::TavrimoIntegration
