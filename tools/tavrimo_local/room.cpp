/*
 * Keeps the state of one room, from its first member to its closing. Members join, set themselves
 * ready and are launched into a match by the owner; the room is then active until the owner sets
 * their ready state again. Actions by a member go through Visit, which proves membership and
 * renews the times that decide who has gone quiet. Changes end in Record, which raises the
 * revision and adds the event that other members read.
 */
#include "tavrimo_local/room.h"

#include "platform/core/crypto.h"

namespace gravlin::TavrimoLocal {
namespace {

using namespace TavrimoIntegration;

constexpr int kFewestPlayers = 2;
constexpr int kMostPlayers = 4;
constexpr std::chrono::hours kAbandonedAfter(2);  ///< nobody asks about a room while its race is on

constexpr const char* kOpen = "open";
constexpr const char* kActive = "active";
constexpr const char* kClosed = "closed";

}  // namespace

// The owner joins as the first member, so a new room already holds one event. A bad request throws
// here, and no room comes into being.
Room::Room(const CreateRoomRequest& request, const Driver& owner, std::string joinCode)
    : state{.room_id = "room_" + Crypto::NewGuid().substr(0, 12),
            .join_code = std::move(joinCode),
            .status = kOpen,
            .owner_player_id = owner.id,
            .event_id = request.event_id,
            .track_id = request.track_id,
            .rules_version = request.rules_version,
            .max_players = request.max_players,
            .is_private = request.is_private,
            .voice_enabled = request.voice_enabled} {
    if (request.mode != "race" || request.max_players < kFewestPlayers || request.max_players > kMostPlayers)
        throw Refusal{400, "BAD_REQUEST", "A room is for a race of two to four players."};
    Join(owner, "");
}

bool Room::IsAbandoned() const {
    return UtcNow() - lastVisit > kAbandonedAfter;
}

void Room::Join(const Driver& driver, const std::string& vehicleId) {
    RequireNotClosed();
    // Someone already in the room skips these checks, so a member can come back to a full room or
    // during a race without being listed twice.
    if (std::ranges::count(state.members, driver.id, &ApiRoomMember::player_id) == 0) {
        if (state.status == kActive) throw Refusal{409, "RACE_UNDER_WAY", "That party is out racing. Try again soon."};
        if (std::ssize(state.members) >= state.max_players) throw Refusal{409, "ROOM_FULL", "That room is full."};
        state.members.push_back({.player_id = driver.id,
                                 .display_name = driver.name,
                                 .connection = "connected",
                                 .joined_order = membersEver++});
    }
    Visit(driver).vehicle_id = vehicleId;
    // A member who joins again has restarted the game, and must not be sent into the match before.
    racers.erase(driver.id);
    Record("member_joined", driver.id);
}

void Room::Leave(const Driver& driver) {
    Visit(driver);
    Remove(driver.id);
}

// Works only in an open room, as nobody asks about it during a race. A member with no recorded
// visit counts as quiet.
void Room::EndQuietMembers(std::chrono::seconds quiet) {
    if (state.status != kOpen) return;
    const UtcTime now = UtcNow();
    std::vector<std::string> quietOnes;
    for (const ApiRoomMember& member : state.members)
        if (const auto seen = lastVisitOf.find(member.player_id);
            seen == lastVisitOf.end() || now - seen->second > quiet)
            quietOnes.push_back(member.player_id);
    // Removed in a second pass, because Remove erases from the list that the loop above walks
    // through.
    for (const std::string& playerId : quietOnes) Remove(playerId);
}

// New members go to the end of the list, so ownership passes to the one who has been there
// longest. When the last one leaves, the room closes and lets go of its match.
void Room::Remove(const std::string& playerId) {
    std::erase_if(state.members, [&](const ApiRoomMember& member) { return member.player_id == playerId; });
    racers.erase(playerId);
    lastVisitOf.erase(playerId);
    if (state.members.empty()) {
        state.status = kClosed;
        match.reset();
    } else if (state.owner_player_id == playerId) {
        state.owner_player_id = state.members.front().player_id;
    }
    Record("member_left", playerId);
}

void Room::SetReady(const Driver& driver, const ReadyRequest& request) {
    ApiRoomMember& member = Visit(driver);
    RequireNotClosed();
    member.ready = request.ready;
    member.vehicle_id = request.vehicle_id;
    // The owner does this on coming back to the lobby, which is all that a room hears of a race's end. Nobody asked
    // about the room during the race, so the others' time to come back starts now.
    if (driver.id == state.owner_player_id && state.status == kActive) {
        state.status = kOpen;
        for (auto& [playerId, seen] : lastVisitOf) seen = UtcNow();
    }
    Record(request.ready ? "member_ready" : "member_unready", driver.id);
}

// Every recorded change raises the revision. If the owner saw revision 5 and a member has since
// become unready, the room is at 6 and the launch is refused. The owner need not be ready.
void Room::Launch(const Driver& driver, int expectedRevision,
                  const std::function<std::shared_ptr<Match>()>& startMatch) {
    RequireOwner(driver);
    RequireNotClosed();
    if (expectedRevision != state.revision)
        throw Refusal{409, "REVISION_CONFLICT", "The room has just changed. Try again."};
    for (const ApiRoomMember& member : state.members)
        if (!member.ready && member.player_id != driver.id)
            throw Refusal{409, "NOT_READY", member.display_name + " is not ready yet."};

    // Comes before the changes below: if the match cannot be started, the exception leaves the
    // room open and everyone's ready state as it was.
    match = startMatch();
    state.status = kActive;
    for (ApiRoomMember& member : state.members) {
        member.ready = false;
        racers.insert(member.player_id);
    }
    Record("match_launched", driver.id);
}

// Members stay listed and can still read the closed state, but the room gives up its match.
void Room::Close(const Driver& driver) {
    RequireOwner(driver);
    state.status = kClosed;
    match.reset();
    Record("room_closed", driver.id);
}

// Throws for anyone who is not a member. The reference points into the member list and is good
// only until that list changes.
ApiRoomMember& Room::Visit(const Driver& driver) {
    const auto member = std::ranges::find(state.members, driver.id, &ApiRoomMember::player_id);
    if (member == state.members.end()) throw Refusal{403, "NOT_A_MEMBER", "You are not in that room."};
    lastVisit = lastVisitOf[driver.id] = UtcNow();
    return *member;
}

// Shows the match only to those launched into it, so a later joiner sees the room alone. The
// host's token replaces the ordinary one in this copy, and a new owner gets it with the next view.
RoomResponseEnvelope Room::SeenBy(const Driver& driver) const {
    RoomResponseEnvelope view{.room = state};
    if (match && racers.contains(driver.id)) {
        view.match = match->info;
        if (driver.id == state.owner_player_id) view.match->join_token = match->hostJoinToken;
    }
    return view;
}

// A cursor is the number of events already seen: with five recorded, 3 returns the last two.
// Values out of range are clamped, so -1 returns all and 9 returns none.
EventsResponseEnvelope Room::EventsAfter(int cursor) const {
    return {{events.begin() + std::clamp(cursor, 0, state.event_cursor), events.end()}};
}

// Goes through Visit first, so an outsider is told that they are not a member, and the owner's
// attempt counts as a visit even if it is refused later.
void Room::RequireOwner(const Driver& driver) {
    Visit(driver);
    if (driver.id != state.owner_player_id) throw Refusal{403, "NOT_OWNER", "Only the room's owner can do that."};
}

void Room::RequireNotClosed() const {
    if (state.status == kClosed) throw Refusal{409, "ROOM_CLOSED", "That room is closed."};
}

// Call it after the change it reports. Cursor and revision go up before they are stored, so the
// event carries the room's new numbers.
void Room::Record(const std::string& type, const std::string& senderId) {
    events.push_back({.event_id = Crypto::NewGuid(),
                      .room_id = state.room_id,
                      .cursor = ++state.event_cursor,
                      .revision = ++state.revision,
                      .type = type,
                      .sender_player_id = senderId});
}

}  // namespace gravlin::TavrimoLocal
