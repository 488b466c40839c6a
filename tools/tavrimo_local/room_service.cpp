/*
 * Serves the race rooms over HTTP and leaves the rules of a room to Room. A request is
 * authenticated first, then quiet members are ended in all rooms, and then the room is found by id
 * or join code and acted on. Routes built by OnRoom share that sequence and answer with the room
 * as the caller now sees it. Creating, joining by code and listing events have handlers of their
 * own, with the same order.
 */
#include "tavrimo_local/room_service.h"

#include "platform/core/crypto.h"
#include "platform/core/text.h"

namespace gravlin::TavrimoLocal {
namespace {

using namespace TavrimoIntegration;

// It has 32 characters, which divides the 256 values of a byte evenly, so the modulo in
// UnusedJoinCode favours none of them.
constexpr std::string_view kCodeAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";  ///< nothing that reads as 0 or 1
constexpr size_t kCodeLength = 6;

void Join(Room& room, const Driver& driver, const Request& request) {
    room.Join(driver, BodyOf<JoinRequest>(request).vehicle_id);
}

void SetReady(Room& room, const Driver& driver, const Request& request) {
    room.SetReady(driver, BodyOf<ReadyRequest>(request));
}

}  // namespace

RoomService::RoomService(WebServer& server, Accounts& accounts, MatchService& matches,
                         std::chrono::seconds memberTimeout)
    : accounts(accounts), matches(matches), memberTimeout(memberTimeout) {
    const std::string all = "/api/v1/multiplayer/rooms";
    const std::string one = all + "/([^/]+)";
    const WebServer::Handler leave = OnRoom([](Room& room, const Driver& driver, auto&) { room.Leave(driver); });
    server.Post(all, std::bind_front(&RoomService::Create, this));
    server.Post(all + "/join-by-code", std::bind_front(&RoomService::JoinByCode, this));
    server.Get(one, OnRoom([](Room& room, const Driver& driver, auto&) { room.Visit(driver); }));
    server.Get(one + "/events", std::bind_front(&RoomService::ListEvents, this));
    server.Post(one + "/join", OnRoom(Join));
    server.Post(one + "/ready", OnRoom(SetReady));
    server.Post(one + "/launch", OnRoom(std::bind_front(&RoomService::Launch, this)));
    server.Post(one + "/close", OnRoom([](Room& room, const Driver& driver, auto&) { room.Close(driver); }));
    server.Post(one + "/leave", leave);
    server.Delete(one + "/leave", leave);
}

WebServer::Handler RoomService::OnRoom(Action action) {
    return [this, action = std::move(action)](const Request& request) {
        const Driver& driver = accounts.Authenticate(request);
        // This runs before the action, so a caller who has been away from an open room too long is
        // already out when Visit checks for membership.
        EndQuietMembers();
        Room& room = Find(&ApiRoom::room_id, request.captures[0]);
        action(room, driver, request);
        return Reply::Json(room.SeenBy(driver));
    };
}

Room& RoomService::Find(std::string ApiRoom::*field, const std::string& value) {
    for (Room& room : rooms)
        if (room.State().*field == value) return room;
    throw Refusal{404, "ROOM_NOT_FOUND", "There is no such room."};
}

std::string RoomService::UnusedJoinCode() const {
    std::string code;
    for (const unsigned char byte : Crypto::RandomBytes(kCodeLength))
        code += kCodeAlphabet[byte % kCodeAlphabet.size()];
    // A clash draws a whole new code. With 32 to the power of 6, about a billion, a second draw is
    // rare.
    const bool isTaken = std::ranges::any_of(rooms, [&](const Room& room) { return room.State().join_code == code; });
    return isTaken ? UnusedJoinCode() : code;
}

void RoomService::EndQuietMembers() {
    for (Room& room : rooms) room.EndQuietMembers(memberTimeout);
}

Reply RoomService::Create(const Request& request) {
    const Driver& owner = accounts.Authenticate(request);
    EndQuietMembers();
    // Abandoned rooms are dropped only here, after the quiet members have gone and before the new
    // code is drawn, so their codes are free again.
    rooms.remove_if(std::mem_fn(&Room::IsAbandoned));
    return Reply::Json(rooms.emplace_back(BodyOf<CreateRoomRequest>(request), owner, UnusedJoinCode()).SeenBy(owner));
}

Reply RoomService::JoinByCode(const Request& request) {
    const Driver& driver = accounts.Authenticate(request);
    const auto join = BodyOf<JoinByCodeRequest>(request);
    EndQuietMembers();
    // The alphabet has capitals only, so a code typed in small letters still matches.
    Room& room = Find(&ApiRoom::join_code, ToUpper(join.join_code));
    room.Join(driver, join.vehicle_id);
    return Reply::Json(room.SeenBy(driver));
}

Reply RoomService::ListEvents(const Request& request) {
    const Driver& driver = accounts.Authenticate(request);
    EndQuietMembers();
    Room& room = Find(&ApiRoom::room_id, request.captures[0]);
    // Visit throws for a non-member, which keeps the events within the room.
    room.Visit(driver);
    // A missing or unreadable cursor counts as 0.
    return Reply::Json(room.EventsAfter(ParseInt(request.Field("afterCursor")).value_or(0)));
}

void RoomService::Launch(Room& room, const Driver& driver, const Request& request) {
    const auto launch = BodyOf<LaunchRequest>(request);
    if (launch.mode != "auto" && launch.mode != "p2p" && launch.mode != "dedicated")
        throw Refusal{400, "BAD_REQUEST", "The mode is auto, p2p or dedicated."};
    // The match starts inside a callback, so the room decides whether its rules allow one before
    // anything is started.
    room.Launch(driver, launch.expected_revision, [&] {
        if (launch.mode != "dedicated") return matches.StartHosted(room.State());
        // The port is cut off the host the caller used: "racebox:8080" gives "racebox", and a
        // plain name without a colon stays whole.
        return matches.StartDedicated(room.State(), request.host.substr(0, request.host.rfind(':')));
    });
}

}  // namespace gravlin::TavrimoLocal
