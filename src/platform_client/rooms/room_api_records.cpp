#include "platform_client/rooms/room_api_records.h"

#include <fmt/format.h>

#include "platform/core/json.h"
#include "platform/net/http.h"

namespace gravlin::TavrimoIntegration {

void CreateRoomRequest::MapFields(JsonFields& json) {
    json("mode", mode);
    json("event_id", event_id);
    json("track_id", track_id);
    json("max_players", max_players);
    json("private", is_private);
    json("voice_enabled", voice_enabled);
    json("rules_version", rules_version);
}

void JoinRequest::MapFields(JsonFields& json) {
    json("vehicle_id", vehicle_id);
}

void JoinByCodeRequest::MapFields(JsonFields& json) {
    json("join_code", join_code);
    json("vehicle_id", vehicle_id);
}

void ReadyRequest::MapFields(JsonFields& json) {
    json("ready", ready);
    json("vehicle_id", vehicle_id);
}

void LaunchRequest::MapFields(JsonFields& json) {
    json("expected_revision", expected_revision);
    json("mode", mode);
}

void ReconnectRequest::MapFields(JsonFields& json) {
    json("match_id", match_id);
    json("join_token", join_token);
}

void ApiRoomMember::MapFields(JsonFields& json) {
    json("player_id", player_id);
    json("display_name", display_name);
    json("vehicle_id", vehicle_id);
    json("ready", ready);
    json("connection", connection);
    json("joined_order", joined_order);
}

void ApiRoom::MapFields(JsonFields& json) {
    json("room_id", room_id);
    json("join_code", join_code);
    json("status", status);
    json("owner_player_id", owner_player_id);
    json("event_id", event_id);
    json("track_id", track_id);
    json("rules_version", rules_version);
    json("max_players", max_players);
    json("private", is_private);
    json("voice_enabled", voice_enabled);
    json("voice_room_id", voice_room_id);
    json("revision", revision);
    json("event_cursor", event_cursor);
    json("members", members);
}

void ApiMatch::MapFields(JsonFields& json) {
    json("match_id", match_id);
    json("join_token", join_token);
    json("server_endpoint", server_endpoint);
    json("server_tick_rate", server_tick_rate);
    json("snapshot_rate", snapshot_rate);
    json("rules_version", rules_version);
    json("expires_at_utc", expires_at_utc);
    json("host_player_id", host_player_id);
    json("host_endpoint", host_endpoint);
}

void ApiEvent::MapFields(JsonFields& json) {
    json("event_id", event_id);
    json("room_id", room_id);
    json("cursor", cursor);
    json("revision", revision);
    json("type", type);
    json("sender_player_id", sender_player_id);
    json("target_player_id", target_player_id);
    json("payload", payload);
}

void ApiError::MapFields(JsonFields& json) {
    json("code", code);
    json("message", message);
    json("retryable", retryable);
}

void RoomResponseEnvelope::MapFields(JsonFields& json) {
    json("room", room);
    json("match", match);
}

void EventsResponseEnvelope::MapFields(JsonFields& json) {
    json("events", events);
}

void ErrorResponseEnvelope::MapFields(JsonFields& json) {
    json("error", error);
}

std::optional<ApiError> PlatformErrorIn(const HttpResponse& response) {
    if (response.body.empty()) return std::nullopt;
    const Result<ErrorResponseEnvelope> envelope = FromJson<ErrorResponseEnvelope>(response.body);
    if (!envelope || envelope->error.message.empty()) return std::nullopt;
    return envelope->error;
}

std::string FailureText(const HttpResponse& response) {
    if (response.body.empty()) return response.error;
    if (const std::optional<ApiError> error = PlatformErrorIn(response))
        return fmt::format("[{}] {}", error->code, error->message);
    return fmt::format("{}: {}", response.error, response.body);
}

std::string BriefFailureText(const HttpResponse& response) {
    if (const std::optional<ApiError> error = PlatformErrorIn(response))
        return fmt::format("[{}] {}", error->code, error->message);
    if (response.status <= 0) return response.error;
    const std::string_view phrase = Http::ReasonPhrase(response.status);
    return phrase.empty() ? fmt::format("HTTP {}", response.status)
                          : fmt::format("HTTP {} {}", response.status, phrase);
}

void HostAnnouncePayload::MapFields(JsonFields& json) {
    json("host_endpoint", host_endpoint);
    json("host_lan_endpoint", host_lan_endpoint);
    json("join_token", join_token);
}

void HostInfoResponse::MapFields(JsonFields& json) {
    json("host_player_id", host_player_id);
    json("host_endpoint", host_endpoint);
    json("host_lan_endpoint", host_lan_endpoint);
    json("ready", ready);
}

}  // namespace gravlin::TavrimoIntegration
