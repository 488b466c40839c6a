#pragma once

#include "platform/net/replication/net_component.h"

namespace gravlin {

namespace protocol {
struct Call;
struct Spawn;
struct Variable;
}  // namespace protocol

/// Marks an object that the server can spawn on every peer. Once spawned it outlives scene loads, and its owner's link
/// too: it goes when the server despawns it or the session ends.
class NetObject : public Component {
public:
    bool IsSpawned() const { return session != nullptr; }
    NetSession* Session() const { return session; }
    ClientId OwnerClientId() const { return owner; }
    bool IsOwner() const;

    /// On the server: destroys the object on every peer.
    void Despawn();

private:
    friend class ClientRole;
    friend class NetSession;
    friend class ServerCallBase;
    friend class ServerRole;

    void OnDestroy() override;

    /// Takes stock of the object's variables and calls; `Join` then makes it live.
    void Prepare(uint64_t objectId, ClientId ownerId);
    void Join(NetSession& joined);
    void Leave();

    protocol::Spawn Describe() const;
    bool LoadVariables(const std::vector<Bytes>& values);
    void SendChanges();
    void SendCall(const ServerCallBase& call, Bytes arguments);

    /// Each of these three is false for a message that is malformed or that the sender had no right to send.
    bool ReceiveFromServer(const protocol::Variable& update);
    bool ReceiveFromClient(ClientId sender, const protocol::Variable& update);
    bool ReceiveFromClient(ClientId sender, const protocol::Call& call);

    Ref<NetSession> session;
    uint64_t id = 0;
    ClientId owner = kServerClientId;
    std::string templateName;  ///< the object's name when it was spawned
    std::vector<Ref<NetComponent>> components;
    std::vector<ReplicatedBase*> variables;
    std::vector<ServerCallBase*> calls;
};

}  // namespace gravlin
