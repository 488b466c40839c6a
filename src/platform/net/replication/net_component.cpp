/*
 * Answers a component's questions about its role through its NetObject, which is set only between
 * Join and Leave. Variables and calls add themselves to their component's lists as they are
 * constructed, and NetObject::Prepare later copies those lists, so the order of declaration
 * decides the index each one has on the wire.
 */
#include "platform/net/replication/net_component.h"

#include "platform/core/log.h"
#include "platform/net/replication/net_object.h"
#include "platform/net/replication/net_session.h"

namespace gravlin {

bool NetComponent::IsServer() const {
    return Session() && Session()->IsServer();
}

bool NetComponent::IsClient() const {
    return Session() && Session()->IsClient();
}

bool NetComponent::IsOwner() const {
    return netObject && netObject->IsOwner();
}

ClientId NetComponent::OwnerClientId() const {
    return netObject ? netObject->OwnerClientId() : kServerClientId;
}

NetSession* NetComponent::Session() const {
    return netObject ? netObject->Session() : nullptr;
}

ReplicatedBase::ReplicatedBase(NetComponent& component, Replication replication)
    : component(component), replication(replication) {
    component.variables.push_back(this);
}

// Being the server gives no right to an owner-written variable: once the object is spawned, a host
// must own it too.
bool ReplicatedBase::CheckMayWrite() const {
    if (!component.IsSpawned() || (replication.writer == Writer::Server ? component.IsServer() : component.IsOwner()))
        return true;
    Log::Error("[NetSession] This peer may not write that variable of '{}'.", component.Object().name);
    return false;
}

ServerCallBase::ServerCallBase(NetComponent& component) : component(component) {
    component.calls.push_back(this);
}

// Without a NetObject there is nowhere to route the call, so outside the spawned time it is
// dropped silently.
void ServerCallBase::Send(Bytes arguments) {
    if (component.netObject) component.netObject->SendCall(*this, std::move(arguments));
}

}  // namespace gravlin
