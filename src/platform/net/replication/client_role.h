#pragma once

#include <deque>

#include "platform/net/replication/outbox.h"
#include "platform/net/replication/session_role.h"

namespace gravlin {

class NetSession;

/// A session as a client: it introduces itself and then mirrors what the server tells it.
class ClientRole : public SessionRole {
public:
    ClientRole(NetSession& session, Transport& transport);

    void Receive() override;
    void Post(const protocol::Message& message, Delivery delivery, ClientId except) override;
    void Flush() override;
    void Close(const std::string& reason) override;

private:
    void Take(const LinkEvent& event);
    bool IsWaitingForScene();
    void End(std::string reason, bool lost);

    void Handle(const protocol::Welcome& welcome);
    void Handle(const protocol::Goodbye& goodbye);
    void Handle(const protocol::ClientJoined& joined);
    void Handle(const protocol::ClientLeft& left);
    void Handle(const protocol::LoadScene& load);
    void Handle(const protocol::Spawn& spawn);
    void Handle(const protocol::Despawn& despawn);
    void Handle(const protocol::Variable& update);
    void Handle(const protocol::Named& message);
    /// Only clients send these two.
    void Handle(const protocol::Hello&) {}
    void Handle(const protocol::Call&) {}

    NetSession& session;
    Transport& transport;
    std::optional<Outbox> outbox;  ///< once the link is open
    std::deque<protocol::Message> inbox;
    std::shared_ptr<struct SceneLoad> sceneLoad;  ///< the inbox waits for it, so that objects arrive in their scene
    bool welcomed = false;
    double openedAt = 0;  ///< real time, s
};

}  // namespace gravlin
