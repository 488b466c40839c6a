#pragma once

#include <map>

#include "platform/net/replication/outbox.h"
#include "platform/net/replication/session_role.h"
#include "platform/net/replication/ticket_office.h"

namespace gravlin {

class NetObject;
class NetSession;
struct ConnectionAnswer;
struct ConnectionRequest;

/// A session as a server: it admits clients, holds each to its limits, and tells all of them what changes.
class ServerRole : public SessionRole {
public:
    ServerRole(NetSession& session, Transport& transport);

    void Receive() override;
    void Post(const protocol::Message& message, Delivery delivery, ClientId except = kServerClientId) override;
    void Flush() override;
    void Close(const std::string& reason) override;

    void PostTo(ClientId client, const protocol::Message& message);
    void Spawn(NetObject& object, ClientId owner);
    void Disconnect(ClientId client, const std::string& reason);

private:
    struct Peer {
        Outbox outbox;
        double openedAt = 0;             ///< real time, s
        float allowance = 0;             ///< messages that it may still send
        std::optional<ClientId> client;  ///< none until it is admitted
        bool warned = false;
    };

    void Take(const LinkEvent& event);
    void TakePacket(LinkId link, ByteView packet);
    void Handle(LinkId link, const protocol::Message& message);
    bool HandleFromClient(ClientId sender, const protocol::Message& message);
    void Consider(LinkId link, const protocol::Hello& hello);
    ConnectionAnswer Judge(const protocol::Hello& hello, const ConnectionRequest& request) const;
    void Admit(Peer& peer, ClientId client);
    /// Without a reason the link counts as lost, and its client may come back.
    void Remove(LinkId link, std::optional<std::string> reason);
    void WatchPeers();
    std::optional<LinkId> LinkOf(ClientId client) const;

    NetSession& session;
    Transport& transport;
    std::map<LinkId, Peer> peers;
    TicketOffice tickets;
    uint64_t lastObjectId = 0;
};

}  // namespace gravlin
