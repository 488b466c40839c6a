#pragma once

#include <list>

#include "tavrimo_local/accounts.h"
#include "tavrimo_local/room.h"

namespace gravlin::TavrimoLocal {

/// The race-room web API. Rooms last until the service stops.
class RoomService {
public:
    /// A member who has not asked about an open room for `memberTimeout` has left it.
    RoomService(WebServer& server, Accounts& accounts, MatchService& matches, std::chrono::seconds memberTimeout);

private:
    using Action = std::function<void(Room&, const Driver&, const Request&)>;

    /// A handler that acts on the room named in the path and answers with that room.
    WebServer::Handler OnRoom(Action action);
    Room& Find(std::string TavrimoIntegration::ApiRoom::*field, const std::string& value);
    std::string UnusedJoinCode() const;
    /// Before each request, so that nobody sees a member who has gone.
    void EndQuietMembers();

    Reply Create(const Request& request);
    Reply JoinByCode(const Request& request);
    Reply ListEvents(const Request& request);
    void Launch(Room& room, const Driver& driver, const Request& request);

    Accounts& accounts;
    MatchService& matches;
    std::chrono::seconds memberTimeout;
    std::list<Room> rooms;
};

}  // namespace gravlin::TavrimoLocal
