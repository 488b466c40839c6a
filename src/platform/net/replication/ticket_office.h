#pragma once

#include <map>

#include "platform/net/replication/protocol.h"

namespace gravlin {

/// Hands out client ids, and knows by which secret a client whose link was lost can have its id back.
class TicketOffice {
public:
    /// The id that the ticket proves, when it is still good.
    std::optional<ClientId> Check(const protocol::Ticket& ticket, double now) const;
    ClientId NewId() { return ++lastId; }

    /// For an admitted client. One that returns keeps its secret, so that losing this welcome too does not lock it out.
    protocol::Ticket Issue(ClientId client);
    void KeepUntil(ClientId client, double expiry);
    void Revoke(ClientId client) { issued.erase(client); }

private:
    struct Entry {
        protocol::Ticket ticket;
        std::optional<double> expiry;  ///< real time, s; none while its client is connected
    };

    std::map<ClientId, Entry> issued;
    ClientId lastId = kServerClientId;
};

}  // namespace gravlin
