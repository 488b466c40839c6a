#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace gravlin {
class JsonFields;
}

namespace gravlin::TavrimoIntegration {

enum class TavrimoRoomStatus { Open, ReadyCheck, Launching, Active, Closed };
enum class TavrimoMemberConnection { Connected, Reconnecting, Disconnected, Inactive };

std::string NameOf(TavrimoRoomStatus status);
std::string NameOf(TavrimoMemberConnection connection);
/// By name in any letter case; an unknown name gives `Open` and `Disconnected`.
TavrimoRoomStatus RoomStatusNamed(std::string_view name);
TavrimoMemberConnection ConnectionNamed(std::string_view name);

struct TavrimoRaceRoomMember {
    std::string playerId;
    std::string displayName;
    std::string vehicleId;  ///< the vehicle index as decimal text
    bool ready = false;
    TavrimoMemberConnection connection = TavrimoMemberConnection::Connected;
    int joinedOrder = 0;

    void MapFields(JsonFields& json);
};

/// A launched match.
struct TavrimoMatchInfo {
    std::string matchId;
    std::string joinToken;
    std::string serverEndpoint;  ///< address:port
    int serverTickRate = 0;      ///< Hz
    int snapshotRate = 0;        ///< Hz
    std::string rulesVersion;
    std::string expiresAtUtc;
    std::string hostPlayerId;  ///< empty when a dedicated server runs the match

    void MapFields(JsonFields& json);
};

/// One room at one revision.
struct TavrimoRaceRoomSnapshot {
    std::string roomId;
    std::string joinCode;
    TavrimoRoomStatus status = TavrimoRoomStatus::Open;
    std::string ownerPlayerId;
    std::string eventId;
    std::string trackId;
    std::string rulesVersion;
    int maxPlayers = 0;
    bool isPrivate = false;
    bool voiceEnabled = false;
    std::string voiceRoomId;
    int revision = 0;
    int eventCursor = 0;
    std::vector<TavrimoRaceRoomMember> members;
    std::optional<TavrimoMatchInfo> matchInfo;

    void MapFields(JsonFields& json);
};

/// One entry of a room's event feed.
struct TavrimoRaceRoomEvent {
    std::string eventId;  ///< of this entry, not of a racing event
    std::string roomId;
    int cursor = 0;
    int revision = 0;
    std::string type;
    std::string senderPlayerId;
    std::string targetPlayerId;
    std::string payload;

    void MapFields(JsonFields& json);
};

/// Shared, because the client moves its current snapshot forward in place and every holder is to see that.
using SharedRoomSnapshot = std::shared_ptr<TavrimoRaceRoomSnapshot>;

struct TavrimoLaunchResult {
    SharedRoomSnapshot room;
    TavrimoMatchInfo match;
};

/// The failure of a room operation.
class TavrimoRoomException : public std::runtime_error {
public:
    /// `reason` is the message without the request, for a line on screen; empty: the whole message.
    TavrimoRoomException(std::string code, const std::string& message, std::string platformCode = "",
                         bool servicesUnreachable = false, std::string reason = "")
        : runtime_error(message),
          code(std::move(code)),
          platformCode(std::move(platformCode)),
          reason(std::move(reason)),
          servicesUnreachable(servicesUnreachable) {}

    const std::string& Code() const { return code; }
    std::string Reason() const { return reason.empty() ? what() : reason; }
    /// The code in the platform's own error answer, such as "ROOM_NOT_FOUND"; empty when it sent none.
    const std::string& PlatformCode() const { return platformCode; }
    /// The platform did not take the request up at all: nothing answered, the answer never came whole, or the
    /// platform failed on its side (5xx). Nothing is wrong with the request or the room, and the same call may
    /// succeed once the platform is back.
    bool ServicesUnreachable() const { return servicesUnreachable; }

private:
    std::string code;
    std::string platformCode;
    std::string reason;
    bool servicesUnreachable = false;
};

}  // namespace gravlin::TavrimoIntegration
