/*
 * Plays the client's side of a session. When the link opens, an outbox is made and a Hello posted;
 * packets are decoded into the inbox, from which Receive hands the messages one by one to the
 * Handle overloads, and these change the session's clients, scene and objects. Until a Welcome is
 * accepted, messages other than Welcome and Goodbye are thrown away, and Post drops what it is
 * given.
 */
#include "platform/net/replication/client_role.h"

#include "platform/core/text.h"
#include "platform/net/replication/net_object.h"
#include "platform/net/replication/net_session.h"
#include "platform/scene/guarded.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"

namespace gravlin {
namespace {

/// What a client will hold on a server's say-so.
constexpr size_t kMaxObjects = 256;
constexpr size_t kMaxClients = 256;
constexpr size_t kMaxReasonBytes = 200;
/// A server that opens the link and never answers is left after this long. A lossy link with a round trip of seconds
/// can take several resends to carry the greeting either way.
constexpr double kWelcomeSeconds = 30;

}  // namespace

ClientRole::ClientRole(NetSession& session, Transport& transport) : session(session), transport(transport) {}

void ClientRole::Receive() {
    // The inbox is emptied before the transport is asked for more, so messages keep their order.
    // Both conditions are tested again after every message: once a LoadScene has started a load, a
    // Spawn behind it stays in the inbox until the load is over. The event limit counts polls, not
    // messages.
    for (int events = 0; !closed && !IsWaitingForScene();) {
        if (!inbox.empty()) {
            const protocol::Message message = std::move(inbox.front());
            inbox.pop_front();
            const bool mayComeFirst = std::holds_alternative<protocol::Welcome>(message) ||
                                      std::holds_alternative<protocol::Goodbye>(message);
            if (welcomed || mayComeFirst) Guarded([&] { std::visit([this](auto& body) { Handle(body); }, message); });
            continue;
        }
        const std::optional<LinkEvent> event = ++events <= kMaxEventsPerFrame ? transport.Poll() : std::nullopt;
        if (!event) break;
        Take(*event);
    }
    // The outbox shows that the link has opened; before that, openedAt has no time to count from.
    if (!closed && outbox && !welcomed && Time::RealNow() - openedAt > kWelcomeSeconds) End("", true);
}

void ClientRole::Post(const protocol::Message& message, Delivery delivery, ClientId /*except*/) {
    if (welcomed && !closed) outbox->Post(message, delivery);
}

void ClientRole::Flush() {
    if (outbox) outbox->Flush();
    transport.Flush();
}

void ClientRole::Close(const std::string& reason) {
    if (std::exchange(closed, true)) return;
    if (outbox) outbox->Close(reason);
    transport.CloseAll();
}

void ClientRole::Take(const LinkEvent& event) {
    switch (event.kind) {
        case LinkEvent::Kind::Opened:
            openedAt = Time::RealNow();
            outbox.emplace(transport, event.link);
            return outbox->Post(protocol::Hello{.templates = session.TemplateNames(),
                                                .ticket = session.ticket ? *session.ticket : protocol::Ticket{},
                                                .payload = session.config.connectionPayload});
        case LinkEvent::Kind::Packet:
            // A packet that does not decode is dropped whole, and the link stays open.
            if (auto messages = protocol::DecodePacket(event.packet); messages && outbox)
                std::ranges::move(*messages, std::back_inserter(inbox));
            return;
        case LinkEvent::Kind::Closed: return End("", true);
    }
}

bool ClientRole::IsWaitingForScene() {
    // A load that nobody else holds any more has been replaced by another.
    if (sceneLoad && (sceneLoad->isDone || sceneLoad.use_count() == 1)) sceneLoad = nullptr;
    return sceneLoad != nullptr;
}

void ClientRole::End(std::string reason, bool lost) {
    // The event is raised last, so that its listeners find the session shut down and the reason
    // and linkLost already set.
    session.Shutdown();
    session.disconnectReason = std::move(reason);
    session.linkLost = lost;
    session.OnClientDisconnected.Raise(kServerClientId);
}

void ClientRole::Handle(const protocol::Welcome& welcome) {
    // The order of the two tests matters: a Welcome that hands out the server's own id is turned
    // away before the exchange, so it does not count as the welcome. A second Welcome is ignored.
    if (welcome.ticket.clientId.value == kServerClientId || std::exchange(welcomed, true)) return;
    session.localClientId = welcome.ticket.clientId.value;
    session.ticket = std::make_shared<protocol::Ticket>(welcome.ticket);
    if (welcome.scene != Scenes::ActiveName()) Handle(protocol::LoadScene{welcome.scene});
    // A listener told of a new client may close the session, so this is checked before each one.
    for (const Packed client : welcome.clients)
        if (!closed) Handle(protocol::ClientJoined{client});
}

void ClientRole::Handle(const protocol::Goodbye& goodbye) {
    // The server chooses this text, so its length is capped. The link does not count as lost,
    // because the server said goodbye.
    End(TruncateUtf8(goodbye.reason, kMaxReasonBytes), false);
}

void ClientRole::Handle(const protocol::ClientJoined& joined) {
    // A repeated client is dropped without an event, and so is a new one when the list already
    // holds 256.
    if (session.IsConnected(joined.clientId.value) || session.clients.size() == kMaxClients) return;
    session.clients.push_back(joined.clientId.value);
    session.OnClientConnected.Raise(joined.clientId.value);
}

void ClientRole::Handle(const protocol::ClientLeft& left) {
    const ClientId client = left.clientId.value;
    // The event is raised only for a client that was in the list, so a repeated ClientLeft goes
    // unnoticed.
    if (client != kServerClientId && std::erase(session.clients, client) > 0)
        session.OnClientDisconnected.Raise(client);
}

void ClientRole::Handle(const protocol::LoadScene& load) {
    if (session.config.managesScenes && !load.scene.empty() && session.AllowsScene(load.scene))
        sceneLoad = Scenes::LoadAsync(load.scene);
}

void ClientRole::Handle(const protocol::Spawn& spawn) {
    if (session.FindObject(spawn.objectId.value) || session.objects.size() == kMaxObjects) return;
    const auto recipe = std::ranges::find(session.config.templates, spawn.templateName, &ObjectTemplate::name);
    if (recipe == session.config.templates.end())
        return Log::Warning("[NetSession] A spawn names an unknown template.");

    SceneObject& made = Scene::Instantiate(*recipe, {spawn.position, glm::normalize(spawn.rotation)});
    NetObject& object = made.GetOrAdd<NetObject>();
    object.Prepare(spawn.objectId.value, spawn.owner.value);
    // Join comes only after the variables have loaded; an object whose variables do not fit is
    // destroyed without joining.
    if (object.LoadVariables(spawn.variables)) return object.Join(session);
    Log::Warning("[NetSession] The server's '{}' differs from ours.", made.name);
    made.Destroy();
}

void ClientRole::Handle(const protocol::Despawn& despawn) {
    // An id may be unknown here because its Spawn was refused, so a miss is ignored, as it is for
    // Variable below.
    if (NetObject* object = session.FindObject(despawn.objectId.value)) object->Leave();
}

void ClientRole::Handle(const protocol::Variable& update) {
    if (NetObject* object = session.FindObject(update.objectId.value)) object->ReceiveFromServer(update);
}

void ClientRole::Handle(const protocol::Named& message) {
    session.Deliver(kServerClientId, message);
}

}  // namespace gravlin
