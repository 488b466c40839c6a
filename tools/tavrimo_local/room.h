#pragma once

#include <map>
#include <set>

#include "platform/core/utc.h"
#include "tavrimo_local/ledger_records.h"
#include "tavrimo_local/match_service.h"

namespace gravlin::TavrimoLocal {

/// One race room and its rules. An operation that breaks a rule throws `Refusal` and changes nothing.
class Room {
public:
    Room(const TavrimoIntegration::CreateRoomRequest& request, const Driver& owner, std::string joinCode);

    const TavrimoIntegration::ApiRoom& State() const { return state; }
    bool IsAbandoned() const;

    void Join(const Driver& driver, const std::string& vehicleId);
    void Leave(const Driver& driver);
    void SetReady(const Driver& driver, const TavrimoIntegration::ReadyRequest& request);
    void Launch(const Driver& driver, int expectedRevision, const std::function<std::shared_ptr<Match>()>& startMatch);
    void Close(const Driver& driver);
    /// Ends, as if each had left, the members who have not asked about the open room for longer than `quiet`: a game
    /// that was killed or lost its network never says goodbye. Nobody asks while the party is out racing.
    void EndQuietMembers(std::chrono::seconds quiet);
    /// Refuses anyone who is not a member.
    TavrimoIntegration::ApiRoomMember& Visit(const Driver& driver);

    /// The room, and its match for those who were there at the launch.
    TavrimoIntegration::RoomResponseEnvelope SeenBy(const Driver& driver) const;
    TavrimoIntegration::EventsResponseEnvelope EventsAfter(int cursor) const;

private:
    void RequireOwner(const Driver& driver);
    void RequireNotClosed() const;
    /// Takes the member out, passing the room on or closing it as a leave does.
    void Remove(const std::string& playerId);
    void Record(const std::string& type, const std::string& senderId);

    TavrimoIntegration::ApiRoom state;
    std::vector<TavrimoIntegration::ApiEvent> events;
    int membersEver = 0;
    UtcTime lastVisit = UtcNow();
    std::map<std::string, UtcTime> lastVisitOf;  ///< by player id, of each member
    std::shared_ptr<Match> match;
    std::set<std::string> racers;
};

}  // namespace gravlin::TavrimoLocal
