#pragma once

#include <map>
#include <memory>

#include "platform/net/replication/transport.h"
#include "platform/scene/scene.h"

namespace gravlin {

class ClientRole;
class NetObject;
class ServerRole;
class SessionRole;

namespace protocol {
struct Named;
struct Ticket;
}  // namespace protocol

struct ConnectionRequest {
    ClientId clientId = 0;
    ByteView payload;
    bool isReturning = false;  ///< it has proved that it was `clientId` before its link was lost
};

struct ConnectionAnswer {
    bool approved = false;
    std::string reason;  ///< told to a client that is refused
};

/// What a server allows each client.
struct ClientLimits {
    float helloSeconds = 10;        ///< a link that has not introduced itself by then is closed; a greeting lost
                                    ///< twice on a link with a round trip of seconds arrives after five
    float messagesPerSecond = 500;  ///< a racing client sends about 65
    float messageBurst = 2000;
    float returnSeconds = 60;  ///< how long a client whose link was lost can claim its id back
};

struct SessionConfig {
    int tickRate = 60;  ///< times a second that changed variables are sent, at most
    bool managesScenes = true;
    bool requiresApproval = false;
    bool requiresSameTemplates = true;
    Bytes connectionPayload;                ///< sent with this peer's connection request
    std::vector<ObjectTemplate> templates;  ///< what the server may spawn here, by name
    ClientLimits limits;
};

/// One peer of a client/server game: as a server, a client, or a host that is both. It can be shut down and started
/// again in any role, also from inside its own handlers. Its `Transport` sits on the same object.
class NetSession : public Component {
public:
    using MessageHandler = std::function<void(ClientId sender, ByteView payload)>;

    SessionConfig config;
    /// Asked before a scene is loaded over the network, on the server and on each client; false refuses.
    std::function<bool(const std::string& scene)> sceneGuard;

    /// On the server, with `requiresApproval`, for every client but a host's own.
    Event<const ConnectionRequest&, ConnectionAnswer&> OnApproval;
    /// Every peer hears of every client, itself included.
    Event<ClientId> OnClientConnected;
    /// On the server the client is still among `ConnectedClients` during the raise. A client whose connection fails or
    /// ends hears `kServerClientId`, with the session already stopped; its own `Shutdown` raises nothing.
    Event<ClientId> OnClientDisconnected;

    /// The process's first session, which is the game's.
    static NetSession* Current();
    /// For the engine's loop.
    static void ReceiveAll();
    static void SendAll();

    /// Each is false, with the cause in the log, when the session is running already or the socket cannot be had.
    bool StartServer();
    bool StartHost();
    /// As `StartHost`, but the cause of a failure is left in `StartProblem` for a caller that has another way to go.
    bool TryStartHost();
    bool StartClient();
    /// As `StartClient`, and asks for the id that this peer had when its link was lost. A server that does not know it
    /// gives a new one.
    bool Reconnect();
    /// Queued messages are still sent; spawned objects are destroyed.
    void Shutdown(const std::string& reason = "");
    void DisconnectClient(ClientId client, const std::string& reason);

    bool IsListening() const { return role != nullptr; }
    bool IsServer() const { return server != nullptr; }
    bool IsClient() const { return IsListening() && !dedicated; }
    bool IsHost() const { return IsServer() && IsClient(); }
    /// A host, or a client that the server has welcomed.
    bool IsConnectedClient() const { return IsClient() && IsConnected(localClientId); }
    /// Kept after a shutdown, until the next start.
    ClientId LocalClientId() const { return localClientId; }
    /// In the order of their arrival; a host's own player is among them.
    const std::vector<ClientId>& ConnectedClients() const { return clients; }
    bool IsConnected(ClientId client) const;
    /// Why the last start failed; empty after one that succeeded.
    const std::string& StartProblem() const { return startProblem; }
    /// Why the last link ended, in the words of whoever ended it; empty when nobody said.
    const std::string& DisconnectReason() const { return disconnectReason; }
    /// The last link ended without a goodbye, so the peer may well come back.
    bool WasLinkLost() const { return linkLost; }
    Transport* GetTransport() const { return Object().Get<Transport>(); }

    /// On the server. The object's name must be that of its template.
    void Spawn(NetObject& object, ClientId owner);
    /// In the order of their spawning.
    std::vector<NetObject*> SpawnedObjects() const;
    /// On the server: loads the scene on every peer, and on those that join later.
    bool LoadScene(const std::string& scene);

    /// Named messages are reliable, ordered and of any length; a client's must fit a few kilobytes.
    void SetMessageHandler(const std::string& name, MessageHandler handler);
    void RemoveMessageHandler(const std::string& name);
    void SendToServer(const std::string& name, Bytes payload = {});
    /// Neither of these two reaches a host's own player.
    void SendToClients(const std::string& name, Bytes payload = {});
    void SendToClient(ClientId client, const std::string& name, Bytes payload = {});

private:
    friend class ClientRole;
    friend class NetObject;
    friend class ServerRole;

    void OnCreate() override;
    void OnDestroy() override { Shutdown(); }

    bool Open(Status (Transport::*open)());
    bool StartServing(bool withOwnPlayer);
    bool ReportStartProblem() const;
    void Send();
    void Deliver(ClientId sender, const protocol::Named& message);
    NetObject* FindObject(uint64_t id) const;
    std::vector<std::string> TemplateNames() const;
    bool AllowsScene(const std::string& scene) const;

    std::shared_ptr<SessionRole> role;
    ServerRole* server = nullptr;  ///< `role`, when it is that
    bool dedicated = false;
    ClientId localClientId = kServerClientId;
    std::shared_ptr<protocol::Ticket> ticket;  ///< from the last welcome
    std::vector<ClientId> clients;
    std::map<uint64_t, NetObject*> objects;
    std::map<std::string, MessageHandler> messageHandlers;
    std::string startProblem;
    std::string disconnectReason;
    bool linkLost = false;
    float sinceTick = 0;  ///< s
};

}  // namespace gravlin
