/*
 * Turns room operations into HTTP requests to the e-sports API and the JSON answers back into
 * records. `RoomUrl` and `Post` build a request, `Send` adds the bearer token, waits for the
 * answer and turns a failed status into a `TavrimoRoomException`, and `RoomIn` or a parser reads
 * the body. So a failure has either the code `HTTP_ERROR`, from `Send`, or an operation's own
 * code, such as `JOIN_FAILED`, when the status was good but the body held no usable record. The
 * only state kept is the base address and a fallback token.
 */
#include "platform_client/rooms/tavrimo_race_room_api_client.h"

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/net/http.h"
#include "platform/net/url.h"
#include "platform_client/auth/tavrimo_auth_manager.h"
#include "platform_client/deployment_settings.h"
#include "platform_client/rooms/room_api_mapping.h"
#include "platform_client/rooms/room_api_records.h"

namespace gravlin::TavrimoIntegration {
namespace {

// An answer did arrive here, so the exception is not marked unreachable, and the room client's
// `Owing` notes nothing for it.
SharedRoomSnapshot RoomIn(const std::string& answer, const char* failureCode, const std::string& attempt) {
    if (SharedRoomSnapshot room = ParseSnapshot(answer)) return room;
    throw TavrimoRoomException(failureCode, fmt::format("Failed to {}: {}", attempt, answer));
}

}  // namespace

// `playerId` goes to `RequirePlayerId` and is not kept, as requests carry the token instead. The
// paths added later begin with a slash, so trailing ones are cut from the address: "/api/v1//"
// becomes "/api/v1".
TavrimoRaceRoomApiClient::TavrimoRaceRoomApiClient(std::string playerId, std::string accessToken, std::string root)
    : accessToken(std::move(accessToken)),
      baseUrl(root.empty() ? DeploymentSettings::Current().esportsBaseUrl + "/api/v1" : std::move(root)) {
    RequirePlayerId(std::move(playerId));
    while (baseUrl.ends_with('/')) baseUrl.pop_back();
}

SharedRoomSnapshot TavrimoRaceRoomApiClient::CreateRoom(Text, Text, const TavrimoRoomOptions& options) {
    const CreateRoomRequest request{.event_id = options.eventId,
                                    .track_id = options.trackId,
                                    .max_players = options.maxPlayers,
                                    .is_private = options.isPrivate,
                                    .voice_enabled = options.voiceEnabled,
                                    .rules_version = options.rulesVersion};
    return RoomIn(Post(baseUrl + "/multiplayer/rooms", ToJson(request)), "CREATE_FAILED", "create room");
}

SharedRoomSnapshot TavrimoRaceRoomApiClient::GetRoom(Text roomId, Text) {
    // A 404 does not get past `Send`, which throws `HTTP_ERROR`; `ROOM_NOT_FOUND` below means a
    // good status whose body is not a room.
    if (SharedRoomSnapshot room = ParseSnapshot(Send(HttpRequest::Get(RoomUrl(roomId))))) return room;
    throw TavrimoRoomException("ROOM_NOT_FOUND", fmt::format("Room {} not found.", roomId));
}

SharedRoomSnapshot TavrimoRaceRoomApiClient::JoinRoom(Text roomId, Text, Text, Text vehicleId) {
    return RoomIn(Post(RoomUrl(roomId, "/join"), ToJson(JoinRequest{vehicleId})), "JOIN_FAILED", "join room " + roomId);
}

SharedRoomSnapshot TavrimoRaceRoomApiClient::JoinRoomByCode(Text joinCode, Text, Text, Text vehicleId) {
    return RoomIn(Post(baseUrl + "/multiplayer/rooms/join-by-code", ToJson(JoinByCodeRequest{joinCode, vehicleId})),
                  "JOIN_FAILED", "join room by code");
}

SharedRoomSnapshot TavrimoRaceRoomApiClient::LeaveRoom(Text roomId, Text) {
    const std::string url = RoomUrl(roomId, "/leave");
    std::string answer;
    // A leave is tried as a POST and then as a DELETE on the same address. A 404 or 405 to the
    // first leads to the second, whose error is then the one the caller sees; a 503 is thrown at
    // once.
    try {
        answer = Post(url, "");
    } catch (const TavrimoRoomException& error) {
        // A platform that is down would only fail the second form too, and keep a player who is leaving waiting.
        if (error.ServicesUnreachable()) throw;
        answer = Send(HttpRequest::Delete(url));
    }
    return RoomIn(answer, "LEAVE_FAILED", "leave room " + roomId);
}

SharedRoomSnapshot TavrimoRaceRoomApiClient::SetReady(Text roomId, Text, bool ready, Text vehicleId) {
    return RoomIn(Post(RoomUrl(roomId, "/ready"), ToJson(ReadyRequest{ready, vehicleId})), "READY_FAILED",
                  "set ready in room " + roomId);
}

TavrimoLaunchResult TavrimoRaceRoomApiClient::LaunchRoom(Text roomId, Text, int expectedRevision, Text mode) {
    const LaunchRequest request{expectedRevision, mode.empty() ? "auto" : mode};
    const std::string answer = Post(RoomUrl(roomId, "/launch"), ToJson(request));
    if (std::optional<TavrimoLaunchResult> launch = ParseLaunch(answer)) return *launch;
    throw TavrimoRoomException("LAUNCH_FAILED", fmt::format("Failed to launch room {}: {}", roomId, answer));
}

SharedRoomSnapshot TavrimoRaceRoomApiClient::CloseRoom(Text roomId, Text) {
    return RoomIn(Post(RoomUrl(roomId, "/close"), ""), "CLOSE_FAILED", "close room " + roomId);
}

std::vector<TavrimoRaceRoomEvent> TavrimoRaceRoomApiClient::GetEvents(Text roomId, Text, int afterCursor) {
    return ParseEvents(Send(HttpRequest::Get(RoomUrl(roomId, fmt::format("/events?afterCursor={}", afterCursor)))));
}

// Empty when the body cannot be read as a match; a failed status throws instead.
std::optional<TavrimoMatchInfo> TavrimoRaceRoomApiClient::ReconnectMatch(Text matchId, Text joinToken) {
    const std::string url = fmt::format("{}/multiplayer/matches/{}/reconnect", baseUrl, Url::Escape(matchId));
    const auto match = FromJson<TavrimoMatchInfo>(Post(url, ToJson(ReconnectRequest{matchId, joinToken})));
    return match ? std::optional(*match) : std::nullopt;
}

std::string TavrimoRaceRoomApiClient::RoomUrl(Text roomId, Text action) const {
    if (roomId.empty()) throw std::invalid_argument("roomId cannot be null or empty");
    // Only the id is escaped. `action` goes in as it stands, since its slash and the `?` of
    // "/events?afterCursor=5" must keep their meaning in the address.
    return fmt::format("{}/multiplayer/rooms/{}{}", baseUrl, Url::Escape(roomId), action);
}

std::string TavrimoRaceRoomApiClient::Post(Text url, Text json) const {
    return Send(HttpRequest::PostJson(url, json));
}

std::string TavrimoRaceRoomApiClient::Send(const HttpRequest& request, bool retryOn401) const {
    TavrimoAuthManager* auth = TavrimoAuthManager::Instance();
    // Looked up anew for each try, so the one after a refresh takes the token that the manager
    // holds by then.
    const std::string& token = auth && !auth->AccessToken().empty() ? auth->AccessToken() : accessToken;
    const HttpResponse response = Http::SendBlocking(HttpRequest(request).WithBearer(token));
    if (response.status > 0 && response.status < 400) return response.body;

    if (retryOn401 && response.status == 401 && auth) {
        Log::Warning("[TavrimoRaceRoomApiClient] HTTP 401 Unauthorized received. Auto-refreshing access token...");
        if (auth->TryRefreshTokenBlocking()) {
            Log::Info("[TavrimoRaceRoomApiClient] Token refreshed! Retrying {} {}...", request.method, request.url);
            // With `false`, a second 401 falls through to the exception below, so one request
            // leads to at most one refresh.
            return Send(request, false);
        }
    }
    const std::optional<ApiError> platformError = PlatformErrorIn(response);
    // A status of zero or less stands for no answer. With 0 or 503 the room client keeps a leave
    // as owed; with 404 it does not.
    const bool unreachable = response.status <= 0 || response.status >= 500;
    // An answer that is not the platform's own, such as a proxy's error page, can be of any length and any markup.
    if (!platformError && !response.body.empty())
        Log::Warning("[TavrimoRaceRoomApiClient] {} {} failed: {}", request.method, request.url, FailureText(response));
    const std::string reason = BriefFailureText(response);
    // `reason` goes in twice: with the method and address for the full message, and alone for
    // `Reason()`, the line on screen.
    throw TavrimoRoomException("HTTP_ERROR", fmt::format("{} ({} {})", reason, request.method, request.url),
                               platformError ? platformError->code : "", unreachable, reason);
}

}  // namespace gravlin::TavrimoIntegration
