#pragma once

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
    /// Refuses anyone who is not a member.
    TavrimoIntegration::ApiRoomMember& Visit(const Driver& driver);

    /// The room, and its match for those who were there at the launch.
    TavrimoIntegration::RoomResponseEnvelope SeenBy(const Driver& driver) const;
    TavrimoIntegration::EventsResponseEnvelope EventsAfter(int cursor) const;

private:
    void RequireOwner(const Driver& driver);
    void RequireNotClosed() const;
    void Record(const std::string& type, const Driver& sender);

    TavrimoIntegration::ApiRoom state;
    std::vector<TavrimoIntegration::ApiEvent> events;
    int membersEver = 0;
    UtcTime lastVisit = UtcNow();
    std::shared_ptr<Match> match;
    std::set<std::string> racers;
};

}  // namespace gravlin::TavrimoLocal
