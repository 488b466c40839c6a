#pragma once

// The requests and answers of the race-room web API, spelled as they travel.

#include <optional>
#include <string>
#include <vector>

namespace gravlin {
class JsonFields;
struct HttpResponse;
}  // namespace gravlin

namespace gravlin::TavrimoIntegration {

struct CreateRoomRequest {
    std::string mode = "race";
    std::string event_id;
    std::string track_id;
    int max_players = 0;
    bool is_private = false;
    bool voice_enabled = false;
    std::string rules_version;

    void MapFields(JsonFields& json);
};

struct JoinRequest {
    std::string vehicle_id;

    void MapFields(JsonFields& json);
};

struct JoinByCodeRequest {
    std::string join_code;
    std::string vehicle_id;

    void MapFields(JsonFields& json);
};

struct ReadyRequest {
    bool ready = false;
    std::string vehicle_id;

    void MapFields(JsonFields& json);
};

struct LaunchRequest {
    int expected_revision = 0;
    std::string mode;

    void MapFields(JsonFields& json);
};

struct ReconnectRequest {
    std::string match_id;
    std::string join_token;

    void MapFields(JsonFields& json);
};

struct ApiRoomMember {
    std::string player_id;
    std::string display_name;
    std::string vehicle_id;
    bool ready = false;
    std::string connection;
    int joined_order = 0;

    void MapFields(JsonFields& json);
};

struct ApiRoom {
    std::string room_id;
    std::string join_code;
    std::string status;
    std::string owner_player_id;
    std::string event_id;
    std::string track_id;
    std::string rules_version;
    int max_players = 0;
    bool is_private = false;
    bool voice_enabled = false;
    std::string voice_room_id;
    int revision = 0;
    int event_cursor = 0;
    std::vector<ApiRoomMember> members;

    void MapFields(JsonFields& json);
};

struct ApiMatch {
    std::string match_id;
    std::string join_token;
    std::string server_endpoint;
    int server_tick_rate = 0;
    int snapshot_rate = 0;
    std::string rules_version;
    std::string expires_at_utc;
    std::string host_player_id;
    std::string host_endpoint;

    void MapFields(JsonFields& json);
};

struct ApiEvent {
    std::string event_id;
    std::string room_id;
    int cursor = 0;
    int revision = 0;
    std::string type;
    std::string sender_player_id;
    std::string target_player_id;
    std::string payload;

    void MapFields(JsonFields& json);
};

struct ApiError {
    std::string code;
    std::string message;
    bool retryable = false;

    void MapFields(JsonFields& json);
};

/// The answer to every room operation, a launch included.
struct RoomResponseEnvelope {
    std::optional<ApiRoom> room;
    std::optional<ApiMatch> match;

    void MapFields(JsonFields& json);
};

struct EventsResponseEnvelope {
    std::vector<ApiEvent> events;

    void MapFields(JsonFields& json);
};

struct ErrorResponseEnvelope {
    ApiError error;

    void MapFields(JsonFields& json);
};

/// The platform's error in a failed answer, when the answer is its error envelope with a message.
std::optional<ApiError> PlatformErrorIn(const HttpResponse& response);
/// Why a request failed: the platform's code and message, else the request's error and the answer's text.
std::string FailureText(const HttpResponse& response);
/// Why a request failed, in a line for the player: the platform's code and message, else the status and its reason
/// phrase, else the request's error. Never the text of an answer that is not the platform's own.
std::string BriefFailureText(const HttpResponse& response);

/// A player host tells the platform where it can be reached.
struct HostAnnouncePayload {
    std::string host_endpoint;
    std::string host_lan_endpoint;
    std::string join_token;

    void MapFields(JsonFields& json);
};

struct HostInfoResponse {
    std::string host_player_id;
    std::string host_endpoint;
    std::string host_lan_endpoint;
    bool ready = false;  ///< the host has announced itself

    void MapFields(JsonFields& json);
};

}  // namespace gravlin::TavrimoIntegration
