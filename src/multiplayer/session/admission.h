#pragma once

#include <map>

#include "platform/net/replication/net_session.h"

namespace gravlin::TavrimoIntegration::Network {

/// With neither token the server is open to everybody.
struct AdmissionRules {
    std::string joinToken;
    std::string hostJoinToken;  ///< admits too, and makes its holder the party's host
    /// What the log puts before the reason that a payload could not be read.
    std::string decodeErrorLead = "[NetworkManagerSingletonGuard] Host approval payload decode error: ";

    bool IsOpen() const { return joinToken.empty() && hostJoinToken.empty(); }
};

/// The door of a match, on the session's object: it checks each connection request, registers the car and the event
/// that the client brings, and remembers which token it came with.
class Admission : public Component {
public:
    /// Takes over the session's approval, in place of whatever was there.
    static Admission& Install(NetSession& session, AdmissionRules rules);
    /// On a player host that is the host alone; on a dedicated server the holder of the host token or, when there is
    /// no such token, the client that has been connected longest.
    static bool IsPartyHost(const NetSession& session, ClientId client);

    /// Raised for every request, before it is answered.
    Event<ClientId, bool /*hasToken*/> OnRequest;

    /// Empty for a client that is not connected.
    std::string JoinTokenOf(ClientId client) const;

private:
    void Judge(const ConnectionRequest& request, ConnectionAnswer& answer);
    bool Admits(const std::string& token) const;

    AdmissionRules rules;
    std::map<ClientId, std::string> tokens;
};

}  // namespace gravlin::TavrimoIntegration::Network
