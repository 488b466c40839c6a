/*
 * Takes one networked object through its life and carries its traffic. Prepare lists its variables
 * and calls, Join enters it in the session's map, and Leave takes it out and destroys it. In
 * between, SendChanges and SendCall post through the session's role, and the Receive methods check
 * and apply what arrives. Variables and calls travel as one-byte positions in the lists from
 * Prepare, so both ends must build them in the same order.
 */
#include "platform/net/replication/net_object.h"

#include "platform/core/log.h"
#include "platform/net/replication/net_session.h"
#include "platform/net/replication/session_role.h"

namespace gravlin {

bool NetObject::IsOwner() const {
    return session && session->LocalClientId() == owner;
}

void NetObject::Despawn() {
    if (!session) return;
    if (!session->IsServer()) return Log::Error("[NetSession] Only the server can despawn '{}'.", Object().name);
    // Posted before Leave, which clears the session that the message goes through.
    session->role->Post(protocol::Despawn{{id}}, Delivery::Reliable);
    Leave();
}

// On the server a destroyed object goes from every peer, on a client only from this one. When
// Leave's own Destroy leads back here the session is already null, and Leave returns at once.
void NetObject::OnDestroy() {
    session && session->IsServer() ? Despawn() : Leave();
}

void NetObject::Prepare(uint64_t objectId, ClientId ownerId) {
    id = objectId;
    owner = ownerId;
    templateName = Object().name;
    for (NetComponent* component : Object().GetAll<NetComponent>()) {
        components.emplace_back(component);
        variables.insert(variables.end(), component->variables.begin(), component->variables.end());
        calls.insert(calls.end(), component->calls.begin(), component->calls.end());
    }
}

void NetObject::Join(NetSession& joined) {
    session = joined;
    joined.objects[id] = this;
    Object().KeepAcrossScenes();
    // All components are marked spawned before the first handler runs, so a handler finds its
    // siblings ready. The second loop checks again because a handler may despawn the object, which
    // clears netObject and skips the rest.
    for (NetComponent* component : components) component->netObject = this;
    for (NetComponent* component : components)
        if (component && component->IsSpawned()) component->OnSpawn();
}

void NetObject::Leave() {
    // Erasing the id first lets the rest run only once: a despawn handler that comes back here
    // finds nothing to erase.
    if (!session || session->objects.erase(id) == 0) return;
    for (NetComponent* component : components)
        if (component) component->OnDespawn();
    // Cleared only after every handler has run, so that each can still ask about its session and
    // owner.
    for (NetComponent* component : components)
        if (component) component->netObject = nullptr;
    session = nullptr;
    Object().Destroy();
}

protocol::Spawn NetObject::Describe() const {
    protocol::Spawn spawn{{id}, {owner}, templateName, Object().Position(), Object().Rotation(), {}};
    for (const ReplicatedBase* variable : variables) spawn.variables.push_back(variable->Save());
    return spawn;
}

bool NetObject::LoadVariables(const std::vector<Bytes>& values) {
    // A wrong count is refused before anything is loaded. A malformed value stops the loop with
    // the earlier ones already in place.
    if (values.size() != variables.size()) return false;
    for (size_t i = 0; i < values.size(); ++i)
        if (!variables[i]->Load(values[i])) return false;
    return true;
}

void NetObject::SendChanges() {
    for (size_t i = 0; i < variables.size(); ++i) {
        ReplicatedBase& variable = *variables[i];
        // The flag is cleared even if the next check sends nothing, so a value set before the
        // spawn on a peer that may not send it is not tried again each tick.
        if (!std::exchange(variable.changed, false)) continue;
        const bool ownerWrites = variable.replication.writer == Writer::Owner;
        if (!session->IsServer() && !(ownerWrites && IsOwner())) continue;
        // An owner is not told what it wrote itself.
        session->role->Post(protocol::Variable{{id}, static_cast<uint8_t>(i), variable.Save()},
                            variable.replication.delivery, ownerWrites ? owner : kServerClientId);
    }
}

void NetObject::SendCall(const ServerCallBase& call, Bytes arguments) {
    const auto index = static_cast<uint8_t>(std::ranges::find(calls, &call) - calls.begin());
    const protocol::Call message{{id}, index, std::move(arguments)};
    if (session->IsServer()) {
        // The server's own call passes the same owner check as a client's: if client 3 owns the
        // object, a call made here does nothing.
        ReceiveFromClient(kServerClientId, message);
    } else {
        session->role->Post(message, Delivery::Reliable);
    }
}

bool NetObject::ReceiveFromServer(const protocol::Variable& update) {
    return update.index < variables.size() && variables[update.index]->Load(update.value);
}

bool NetObject::ReceiveFromClient(ClientId sender, const protocol::Variable& update) {
    if (sender != owner || update.index >= variables.size()) return false;
    ReplicatedBase& variable = *variables[update.index];
    if (variable.replication.writer != Writer::Owner || !variable.Load(update.value)) return false;
    // Marks the value for the server's next SendChanges, which is how one owner's write reaches
    // the other clients.
    variable.changed = true;
    return true;
}

bool NetObject::ReceiveFromClient(ClientId sender, const protocol::Call& call) {
    return sender == owner && call.index < calls.size() && calls[call.index]->Run(call.arguments);
}

}  // namespace gravlin
