#pragma once

#include <map>
#include <optional>

#include "multiplayer/referee/network_race_director.h"
#include "platform/net/replication/net_session.h"

namespace gravlin::TavrimoIntegration::Network {

/// With neither token the server is open to everybody.
struct AdmissionRules {
    std::string joinToken;
    std::string hostJoinToken;  ///< admits too, and makes its holder the party's host
    /// What the log puts before the reason that a payload could not be read.
    std::string decodeErrorLead = "[NetworkManagerSingletonGuard] Host approval payload decode error: ";
    /// The server's own event, which sets the race's clock. Without a usable limit the first driver's event does.
    PendingEvent raceEvent;

    bool IsOpen() const { return joinToken.empty() && hostJoinToken.empty(); }
};

/// The event that this process chose for itself, as the menu or the command line stored it; with no limit when it
/// chose none.
PendingEvent ChosenEvent(float fallbackLimit = 0);

/// The door of a match, on the session's object: it checks each connection request, registers the car that the
/// client brings, settles the race's event, and remembers which token the client came with.
class Admission : public Component {
public:
    /// Takes over the session's approval, in place of whatever was there.
    static Admission& Install(NetSession& session, AdmissionRules rules);
    /// On a player host that is the host alone; on a dedicated server the holder of the host token or, when there is
    /// no such token, the client that has been connected longest.
    static bool IsPartyHost(const NetSession& session, ClientId client);
    /// Whether the party's host is the holder of the host token, whom it names however often they connect again.
    static bool NamesHostByToken(const NetSession& session);

    /// Raised for every request, before it is answered.
    Event<ClientId, bool /*hasToken*/> OnRequest;

    /// Empty for a client that is not connected.
    std::string JoinTokenOf(ClientId client) const;
    /// The length of the client's own race clock, as it came with it, s; 0 for a client that is not connected.
    float TimeLimitOf(ClientId client) const;

private:
    void Judge(const ConnectionRequest& request, ConnectionAnswer& answer);
    bool Admits(const std::string& token) const;
    /// The race keeps the first event it is given, its length within bounds: a driver cannot shorten or stretch it for
    /// the others.
    void SettleEvent(ClientId client, const PendingEvent& offered);

    AdmissionRules rules;
    std::map<ClientId, std::string> tokens;
    std::map<ClientId, float> timeLimits;  ///< s, unchecked
    std::optional<PendingEvent> raceEvent;
};

}  // namespace gravlin::TavrimoIntegration::Network
