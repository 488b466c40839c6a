/*
 * Runs the server's side of a session, from link events to admitted clients. Receive polls the
 * transport, and each packet is decoded, charged against its sender's allowance and handled
 * message by message. A link without a client may only say hello or goodbye; a hello passes
 * through Consider, Judge and Admit. A link leaves through Remove, or through Close with all
 * others. Handlers raised on the way can remove peers or close the role, so peers are looked up
 * again by link afterwards.
 */
#include "platform/net/replication/server_role.h"

#include "platform/net/replication/net_object.h"
#include "platform/net/replication/net_session.h"
#include "platform/scene/guarded.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"

namespace gravlin {

ServerRole::ServerRole(NetSession& session, Transport& transport) : session(session), transport(transport) {}

void ServerRole::Receive() {
    for (int events = 0; events < kMaxEventsPerFrame && !closed; ++events) {
        const std::optional<LinkEvent> event = transport.Poll();
        if (!event) break;
        Guarded([&] { Take(*event); });
    }
    WatchPeers();
}

// Encodes once for all receivers and skips links that are not admitted yet. Client ids start at 1,
// so the default exception, 0, leaves nobody out.
void ServerRole::Post(const protocol::Message& message, Delivery delivery, ClientId except) {
    if (peers.empty()) return;
    const Bytes encoded = protocol::EncodeMessage(message);
    for (auto& [link, peer] : peers)
        if (peer.client && peer.client != except) peer.outbox.Post(encoded, delivery);
}

void ServerRole::Flush() {
    for (auto& [link, peer] : peers) peer.outbox.Flush();
    transport.Flush();
}

void ServerRole::Close(const std::string& reason) {
    // Set before the goodbyes, so a second call does nothing and Receive stops polling.
    if (std::exchange(closed, true)) return;
    for (auto& [link, peer] : peers) peer.outbox.Close(reason.empty() ? "The host ended the session." : reason);
    peers.clear();
    transport.CloseAll();
}

void ServerRole::PostTo(ClientId client, const protocol::Message& message) {
    if (const auto link = LinkOf(client)) peers.at(*link).outbox.Post(message);
}

void ServerRole::Spawn(NetObject& object, ClientId owner) {
    // The object joins before it is described, so the message carries its state after joining. One
    // that is no longer spawned by then is never announced.
    object.Prepare(++lastObjectId, owner);
    object.Join(session);
    if (object.IsSpawned()) Post(object.Describe(), Delivery::Reliable);
}

void ServerRole::Disconnect(ClientId client, const std::string& reason) {
    if (const auto link = LinkOf(client)) Remove(*link, reason);
}

void ServerRole::Take(const LinkEvent& event) {
    switch (event.kind) {
        case LinkEvent::Kind::Opened:
            peers.emplace(event.link, Peer{.outbox = {transport, event.link},
                                           .openedAt = Time::RealNow(),
                                           .allowance = session.config.limits.messageBurst});
            return;
        case LinkEvent::Kind::Packet: return TakePacket(event.link, event.packet);
        // No reason is passed, so the client's ticket is kept for its return.
        case LinkEvent::Kind::Closed: return Remove(event.link, std::nullopt);
    }
}

void ServerRole::TakePacket(LinkId link, ByteView packet) {
    const auto found = peers.find(link);
    if (found == peers.end()) return;
    // The size is checked first, so an oversized packet is never decoded. It ends the link just as
    // an undecodable or empty one does.
    const auto messages = packet.size() <= protocol::kMaxClientPacket ? protocol::DecodePacket(packet) : std::nullopt;
    if (!messages || messages->empty()) return Remove(link, "Malformed packet.");
    // The whole packet is charged before any of it is handled. With 100 left, a packet of 100
    // messages passes and one of 101 closes the link.
    found->second.allowance -= static_cast<float>(messages->size());
    if (found->second.allowance < 0) return Remove(link, "Too many messages.");
    for (const protocol::Message& message : *messages)
        if (peers.contains(link)) Handle(link, message);
}

void ServerRole::Handle(LinkId link, const protocol::Message& message) {
    // A copy, because handling the message may remove the peer that it came from.
    const std::optional<ClientId> sender = peers.at(link).client;
    if (std::holds_alternative<protocol::Goodbye>(message)) return Remove(link, "The player left.");
    if (!sender) {
        const auto* hello = std::get_if<protocol::Hello>(&message);
        return hello ? Consider(link, *hello) : Remove(link, "Malformed packet.");
    }
    // Said once for each client, or a hostile one could fill the log.
    if (!HandleFromClient(*sender, message) && peers.contains(link) && !std::exchange(peers.at(link).warned, true))
        Log::Error("[NetSession] Dropped a message that ClientId={} may not send, or that is malformed.", *sender);
}

// False means that the sender may not send this or that it is malformed. A missing object counts
// as success, so a late message earns no warning.
bool ServerRole::HandleFromClient(ClientId sender, const protocol::Message& message) {
    // An object that is not found may have been despawned while the message was on its way.
    const auto toObject = [&](const auto& body) {
        NetObject* object = session.FindObject(body.objectId.value);
        return !object || object->ReceiveFromClient(sender, body);
    };
    if (const auto* call = std::get_if<protocol::Call>(&message)) return toObject(*call);
    if (const auto* update = std::get_if<protocol::Variable>(&message)) return toObject(*update);
    const auto* named = std::get_if<protocol::Named>(&message);
    if (named) session.Deliver(sender, *named);
    return named != nullptr;
}

// A returning client's old link is removed without a reason, which keeps its ticket instead of
// revoking it. That removal and the approval both raise handlers, hence the looks at closed and at
// the new link.
void ServerRole::Consider(LinkId link, const protocol::Hello& hello) {
    const std::optional<ClientId> former = tickets.Check(hello.ticket, Time::RealNow());
    // The client may have noticed that its link is gone before we have.
    if (const auto oldLink = former ? LinkOf(*former) : std::nullopt) Remove(*oldLink, std::nullopt);

    // A newcomer uses up an id even when it is refused, so ids can have gaps.
    const ConnectionRequest request{former ? *former : tickets.NewId(), hello.payload, former.has_value()};
    const ConnectionAnswer answer = closed ? ConnectionAnswer{} : Judge(hello, request);
    if (!peers.contains(link)) return;
    answer.approved ? Admit(peers.at(link), request.clientId) : Remove(link, answer.reason);
}

ConnectionAnswer ServerRole::Judge(const protocol::Hello& hello, const ConnectionRequest& request) const {
    const SessionConfig& config = session.config;
    // The template names must agree in order as well as content. A mismatch is refused before
    // OnApproval is raised.
    if (hello.version != protocol::kVersion ||
        (config.requiresSameTemplates && hello.templates != session.TemplateNames()))
        return {false, "The server runs another version of the game."};
    ConnectionAnswer answer{.approved = !config.requiresApproval};
    if (config.requiresApproval) session.OnApproval.Raise(request, answer);
    return answer;
}

void ServerRole::Admit(Peer& peer, ClientId client) {
    // Announced before the peer has its client id, so the newcomer does not hear of itself this
    // way; it finds itself in the welcome's list.
    Post(protocol::ClientJoined{{client}}, Delivery::Reliable);
    peer.client = client;
    session.clients.push_back(client);

    protocol::Welcome welcome{.ticket = tickets.Issue(client)};
    if (session.config.managesScenes) welcome.scene = Scenes::ActiveName();
    for (const ClientId each : session.clients) welcome.clients.push_back({each});
    peer.outbox.Post(welcome);
    // Objects follow the welcome on the same ordered delivery. The event comes last, so what its
    // handler spawns reaches the newcomer once, through Post.
    for (const auto& [id, object] : session.objects) peer.outbox.Post(object->Describe());

    session.OnClientConnected.Raise(client);
}

void ServerRole::Remove(LinkId link, std::optional<std::string> reason) {
    // Taken out of the map first: the ClientLeft below skips this peer, and a nested call for the
    // same link finds nothing. The node keeps the outbox alive for the goodbye.
    auto node = peers.extract(link);
    if (!node) return;
    reason ? node.mapped().outbox.Close(*reason) : transport.Close(link);
    if (!node.mapped().client) return;

    const ClientId client = *node.mapped().client;
    // A stated reason ends the claim to the id. A link lost at 100 s with returnSeconds at 60 can
    // be claimed back until 160 s.
    reason ? tickets.Revoke(client) : tickets.KeepUntil(client, Time::RealNow() + session.config.limits.returnSeconds);
    session.disconnectReason = reason.value_or("");
    session.linkLost = !reason;
    Post(protocol::ClientLeft{{client}}, Delivery::Reliable);
    Guarded([&] { session.OnClientDisconnected.Raise(client); });
    // After a shutdown inside the handler the list is left alone, since the session may already
    // have been started again.
    if (!closed) std::erase(session.clients, client);
}

void ServerRole::WatchPeers() {
    const ClientLimits& limits = session.config.limits;
    // Collected first, because Remove takes entries out of the map that the loop walks.
    std::vector<LinkId> mute;
    for (auto& [link, peer] : peers) {
        // At 500 messages a second, a frame of 0.02 s gives back 10, never beyond the burst.
        peer.allowance = std::min(peer.allowance + limits.messagesPerSecond * Time::RealDelta(), limits.messageBurst);
        if (!peer.client && Time::RealNow() - peer.openedAt > limits.helloSeconds) mute.push_back(link);
    }
    for (const LinkId link : mute) Remove(link, "No connection request arrived in time.");
}

std::optional<LinkId> ServerRole::LinkOf(ClientId client) const {
    for (const auto& [link, peer] : peers)
        if (peer.client == client) return link;
    return std::nullopt;
}

}  // namespace gravlin
