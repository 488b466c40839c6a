/*
 * Starts, drives and ends network sessions, which are kept in one global list. A start opens the
 * transport and then installs a ServerRole or a ClientRole; ReceiveAll and SendAll work through
 * that role for each listening session. The `server` pointer is set only while serving and gates
 * what only a server may do. Handlers can shut a session down in the middle of a call, so methods
 * that may run them first take their own share of the role.
 */
#include "platform/net/replication/net_session.h"

#include "platform/core/global.h"
#include "platform/net/replication/client_role.h"
#include "platform/net/replication/net_object.h"
#include "platform/net/replication/server_role.h"
#include "platform/scene/guarded.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"

namespace gravlin {
namespace {

// Entries can turn null when their session goes, so loops must check each one; OnCreate sweeps the
// null ones out.
struct Sessions {
    std::vector<Ref<NetSession>> all;
};

/// By index, since a handler may make another session.
void ForEachSession(const auto& call) {
    const std::vector<Ref<NetSession>>& all = Global<Sessions>().all;
    for (size_t i = 0; i < all.size(); ++i)
        if (NetSession* session = all[i]; session && session->IsListening()) Guarded([&] { call(*session); });
}

}  // namespace

NetSession* NetSession::Current() {
    // The earliest session still alive wins. An object can be marked destroyed before its entry
    // turns null, hence both checks.
    for (NetSession* session : Global<Sessions>().all)
        if (session && !session->Object().IsDestroyed()) return session;
    return nullptr;
}

void NetSession::ReceiveAll() {
    ForEachSession([](NetSession& session) {
        // A handler run by Receive may call Shutdown, which resets `role`; this copy keeps the
        // object alive until Receive returns.
        const std::shared_ptr<SessionRole> kept = session.role;
        kept->Receive();
    });
}

void NetSession::SendAll() {
    ForEachSession([](NetSession& session) { session.Send(); });
}

void NetSession::OnCreate() {
    std::erase(Global<Sessions>().all, nullptr);
    Global<Sessions>().all.emplace_back(this);
}

bool NetSession::StartServer() {
    return StartServing(false) || ReportStartProblem();
}

bool NetSession::StartHost() {
    return TryStartHost() || ReportStartProblem();
}

// Logs nothing on failure, unlike StartHost, but leaves the reason in startProblem. The host's own
// player counts as a connected client under the server's id, with no link behind it.
bool NetSession::TryStartHost() {
    if (!StartServing(true)) return false;
    clients.push_back(kServerClientId);
    OnClientConnected.Raise(kServerClientId);
    return true;
}

bool NetSession::StartClient() {
    // A fresh start forgets the ticket, while Reconnect called directly keeps it. A session that
    // is already running keeps it too, since the start is about to be refused.
    if (!IsListening()) ticket = nullptr;
    return Reconnect();
}

bool NetSession::Reconnect() {
    if (!Open(&Transport::Connect)) return ReportStartProblem();
    dedicated = false;
    role = std::make_shared<ClientRole>(*this, *GetTransport());
    return true;
}

bool NetSession::StartServing(bool withOwnPlayer) {
    if (!Open(&Transport::Listen)) return false;
    dedicated = !withOwnPlayer;
    const auto serving = std::make_shared<ServerRole>(*this, *GetTransport());
    // The same object that `role` owns, under its full type. It is valid only as long as `role`
    // holds it, so Shutdown clears both.
    server = serving.get();
    role = serving;
    return true;
}

bool NetSession::Open(Status (Transport::*open)()) {
    // The first problem found is the one reported, and the transport is touched only when the
    // session is idle and has one.
    const Status status = IsListening()     ? Failure{"it is running already"}
                          : !GetTransport() ? Failure{"it has no transport"}
                                            : (GetTransport()->*open)();
    startProblem = status ? "" : status.Error();
    // A failed start returns before the resets below, so the reason for the last disconnect can
    // still be read.
    if (!status) return false;
    localClientId = kServerClientId;
    disconnectReason.clear();
    linkLost = false;
    return true;
}

bool NetSession::ReportStartProblem() const {
    Log::Error("[NetSession] The session cannot start: {}.", startProblem);
    return false;
}

void NetSession::Shutdown(const std::string& reason) {
    if (!role) return;
    // Each round begins again at the front, because Leave erases its own entry and its handlers
    // may remove others, which would upset an iterator.
    role->Close(reason);
    // Objects leave while the session still has its role, which their despawn handlers ask about.
    while (!objects.empty()) objects.begin()->second->Leave();
    role = nullptr;
    server = nullptr;
    clients.clear();
}

void NetSession::DisconnectClient(ClientId client, const std::string& reason) {
    // Holds the role in case a handler shuts the session down while the client is being
    // disconnected.
    const std::shared_ptr<SessionRole> kept = role;
    if (server) server->Disconnect(client, reason);
}

bool NetSession::IsConnected(ClientId client) const {
    return std::ranges::find(clients, client) != clients.end();
}

void NetSession::Spawn(NetObject& object, ClientId owner) {
    if (!server || object.IsSpawned())
        return Log::Error("[NetSession] '{}' can be spawned only once, by the server.", object.Object().name);
    const std::shared_ptr<SessionRole> kept = role;
    server->Spawn(object, owner);
}

std::vector<NetObject*> NetSession::SpawnedObjects() const {
    std::vector<NetObject*> spawned;
    for (const auto& [id, object] : objects) spawned.push_back(object);
    return spawned;
}

bool NetSession::LoadScene(const std::string& scene) {
    // The order matters: the scene must be allowed and the server's own load accepted before the
    // clients are told, so a refused scene is never announced.
    if (!server || !config.managesScenes || !AllowsScene(scene) || !Scenes::Load(scene)) return false;
    role->Post(protocol::LoadScene{scene}, Delivery::Reliable);
    return true;
}

// A second handler under the same name replaces the first.
void NetSession::SetMessageHandler(const std::string& name, MessageHandler handler) {
    messageHandlers[name] = std::move(handler);
}

void NetSession::RemoveMessageHandler(const std::string& name) {
    messageHandlers.erase(name);
}

void NetSession::SendToServer(const std::string& name, Bytes payload) {
    // Does nothing on a host, which is itself the server: the message is not handed to its own
    // handlers.
    if (role && !server) role->Post(protocol::Named{name, std::move(payload)}, Delivery::Reliable);
}

void NetSession::SendToClients(const std::string& name, Bytes payload) {
    if (server) role->Post(protocol::Named{name, std::move(payload)}, Delivery::Reliable);
}

void NetSession::SendToClient(ClientId client, const std::string& name, Bytes payload) {
    if (server) server->PostTo(client, protocol::Named{name, std::move(payload)});
}

void NetSession::Send() {
    // Half a frame of slack, so that frames as long as ticks do not skip one whenever they waver.
    sinceTick += Time::RealDelta();
    // At 20 ticks a second the step is 0.05 s. With frames of 0.016 s, two give 0.032 + 0.008 =
    // 0.040, too early; three give 0.048 + 0.008 = 0.056, so the changes go out. A tickRate of 0
    // or less counts as 1, which avoids a division by zero.
    if (sinceTick + Time::RealDelta() / 2 >= 1.0f / static_cast<float>(std::max(config.tickRate, 1))) {
        // Set to zero instead of keeping the remainder, so one long frame is not followed by a
        // burst of ticks.
        sinceTick = 0;
        for (const auto& [id, object] : objects) object->SendChanges();
    }
    // Flushed every frame, not only on ticks, so that calls and named messages do not wait for the
    // next one.
    role->Flush();
}

void NetSession::Deliver(ClientId sender, const protocol::Named& message) {
    const auto found = messageHandlers.find(message.name);
    // A message whose name has no handler is dropped silently.
    if (found == messageHandlers.end()) return;
    const MessageHandler handler = found->second;  // It may remove itself.
    handler(sender, message.payload);
}

NetObject* NetSession::FindObject(uint64_t id) const {
    const auto found = objects.find(id);
    return found == objects.end() ? nullptr : found->second;
}

std::vector<std::string> NetSession::TemplateNames() const {
    std::vector<std::string> names;
    for (const ObjectTemplate& each : config.templates) names.push_back(each.name);
    return names;
}

bool NetSession::AllowsScene(const std::string& scene) const {
    // With no guard set, every scene is allowed.
    return !sceneGuard || sceneGuard(scene);
}

}  // namespace gravlin
