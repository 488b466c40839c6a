#include "platform_client/rooms/room_records.h"

#include <algorithm>
#include <array>
#include <span>

#include "platform/core/json.h"
#include "platform/core/text.h"

namespace gravlin::TavrimoIntegration {
namespace {

constexpr std::array kStatusNames{"Open", "ReadyCheck", "Launching", "Active", "Closed"};
constexpr std::array kConnectionNames{"Connected", "Reconnecting", "Disconnected", "Inactive"};

std::string NameAt(std::span<const char* const> names, int value) {
    return value >= 0 && value < std::ssize(names) ? names[value] : std::to_string(value);
}

template <class Enum>
Enum ValueNamed(std::span<const char* const> names, std::string_view name, Enum fallback) {
    const auto found = std::ranges::find_if(names, [&](const char* known) { return EqualsIgnoreCase(known, name); });
    return found == names.end() ? fallback : static_cast<Enum>(found - names.begin());
}

}  // namespace

std::string NameOf(TavrimoRoomStatus status) {
    return NameAt(kStatusNames, static_cast<int>(status));
}

std::string NameOf(TavrimoMemberConnection connection) {
    return NameAt(kConnectionNames, static_cast<int>(connection));
}

TavrimoRoomStatus RoomStatusNamed(std::string_view name) {
    return ValueNamed(kStatusNames, name, TavrimoRoomStatus::Open);
}

TavrimoMemberConnection ConnectionNamed(std::string_view name) {
    return ValueNamed(kConnectionNames, name, TavrimoMemberConnection::Disconnected);
}

void TavrimoRaceRoomMember::MapFields(JsonFields& json) {
    json("playerId", playerId);
    json("displayName", displayName);
    json("vehicleId", vehicleId);
    json("ready", ready);
    json("connection", connection);
    json("joinedOrder", joinedOrder);
}

void TavrimoMatchInfo::MapFields(JsonFields& json) {
    json("matchId", matchId);
    json("joinToken", joinToken);
    json("serverEndpoint", serverEndpoint);
    json("serverTickRate", serverTickRate);
    json("snapshotRate", snapshotRate);
    json("rulesVersion", rulesVersion);
    json("expiresAtUtc", expiresAtUtc);
    json("hostPlayerId", hostPlayerId);
}

void TavrimoRaceRoomSnapshot::MapFields(JsonFields& json) {
    json("roomId", roomId);
    json("joinCode", joinCode);
    json("status", status);
    json("ownerPlayerId", ownerPlayerId);
    json("eventId", eventId);
    json("trackId", trackId);
    json("rulesVersion", rulesVersion);
    json("maxPlayers", maxPlayers);
    json("isPrivate", isPrivate);
    json("voiceEnabled", voiceEnabled);
    json("voiceRoomId", voiceRoomId);
    json("revision", revision);
    json("eventCursor", eventCursor);
    json("members", members);
    json("matchInfo", matchInfo);
}

void TavrimoRaceRoomEvent::MapFields(JsonFields& json) {
    json("eventId", eventId);
    json("roomId", roomId);
    json("cursor", cursor);
    json("revision", revision);
    json("type", type);
    json("senderPlayerId", senderPlayerId);
    json("targetPlayerId", targetPlayerId);
    json("payload", payload);
}

}  // namespace gravlin::TavrimoIntegration
