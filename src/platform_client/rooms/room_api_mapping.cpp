#include "platform_client/rooms/room_api_mapping.h"

#include "platform/core/json.h"
#include "platform_client/rooms/room_api_records.h"

namespace gravlin::TavrimoIntegration {
namespace {

TavrimoRaceRoomMember MapMember(const ApiRoomMember& member) {
    return {.playerId = member.player_id,
            .displayName = member.display_name,
            .vehicleId = member.vehicle_id,
            .ready = member.ready,
            .connection = ConnectionNamed(member.connection),
            .joinedOrder = member.joined_order};
}

SharedRoomSnapshot MapRoom(const ApiRoom& room) {
    TavrimoRaceRoomSnapshot snapshot{.roomId = room.room_id,
                                     .joinCode = room.join_code,
                                     .status = RoomStatusNamed(room.status),
                                     .ownerPlayerId = room.owner_player_id,
                                     .eventId = room.event_id,
                                     .trackId = room.track_id,
                                     .rulesVersion = room.rules_version,
                                     .maxPlayers = room.max_players,
                                     .isPrivate = room.is_private,
                                     .voiceEnabled = room.voice_enabled,
                                     .voiceRoomId = room.voice_room_id,
                                     .revision = room.revision,
                                     .eventCursor = room.event_cursor};
    for (const ApiRoomMember& member : room.members) snapshot.members.push_back(MapMember(member));
    return std::make_shared<TavrimoRaceRoomSnapshot>(std::move(snapshot));
}

TavrimoMatchInfo MapMatch(const ApiMatch& match) {
    return {.matchId = match.match_id,
            .joinToken = match.join_token,
            .serverEndpoint = match.server_endpoint,
            .serverTickRate = match.server_tick_rate,
            .snapshotRate = match.snapshot_rate,
            .rulesVersion = match.rules_version,
            .expiresAtUtc = match.expires_at_utc,
            .hostPlayerId = match.host_player_id};
}

TavrimoRaceRoomEvent MapEvent(const ApiEvent& entry) {
    return {.eventId = entry.event_id,
            .roomId = entry.room_id,
            .cursor = entry.cursor,
            .revision = entry.revision,
            .type = entry.type,
            .senderPlayerId = entry.sender_player_id,
            .targetPlayerId = entry.target_player_id,
            .payload = entry.payload};
}

}  // namespace

SharedRoomSnapshot ParseSnapshot(std::string_view json) {
    const auto envelope = FromJson<RoomResponseEnvelope>(json);
    if (envelope && envelope->room && !envelope->room->room_id.empty()) {
        SharedRoomSnapshot room = MapRoom(*envelope->room);
        if (envelope->match && !envelope->match->match_id.empty()) room->matchInfo = MapMatch(*envelope->match);
        return room;
    }
    const auto bare = FromJson<TavrimoRaceRoomSnapshot>(json);
    return bare && !bare->roomId.empty() ? std::make_shared<TavrimoRaceRoomSnapshot>(*bare) : nullptr;
}

std::optional<TavrimoLaunchResult> ParseLaunch(std::string_view json) {
    const auto envelope = FromJson<RoomResponseEnvelope>(json);
    if (!envelope || !envelope->room || !envelope->match) return std::nullopt;
    return TavrimoLaunchResult{MapRoom(*envelope->room), MapMatch(*envelope->match)};
}

std::vector<TavrimoRaceRoomEvent> ParseEvents(std::string_view json) {
    std::vector<TavrimoRaceRoomEvent> entries;
    if (const auto envelope = FromJson<EventsResponseEnvelope>(json))
        for (const ApiEvent& entry : envelope->events) entries.push_back(MapEvent(entry));
    return entries;
}

}  // namespace gravlin::TavrimoIntegration
