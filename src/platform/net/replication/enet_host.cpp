#include "platform/net/replication/enet_host.h"

#include <enet/enet.h>
#include <enet/time.h>
#include <fmt/core.h>

#include <cerrno>
#include <cstring>

namespace gravlin {
namespace {

/// The two deliveries have a channel each, so that a lost reliable packet holds no fresh state back.
constexpr enet_uint8 kReliableChannel = 0;
constexpr enet_uint8 kLatestChannel = 1;
constexpr size_t kChannelCount = 2;

constexpr float kWatchInterval = 0.25f;  ///< s
/// ENet pings only while no reliable data waits to be sent again, and it backs off doubling: on a slow and lossy link
/// both ends can fall silent together for longer than the silence limit. So each end says something small of its own
/// once it has said or heard nothing for this long, s; several of them fit in the silence limit, so that a link that
/// loses a quarter of its datagrams is still heard.
constexpr float kKeepAliveAfterSeconds = 0.5f;
constexpr enet_uint32 kPingMilliseconds = 500;
/// Far beyond any silence limit: ENet's own time-out is only for a peer that talks and never acknowledges. On a slow,
/// lossy link ENet doubles its wait before each resend, so a packet lost three or four times in a row goes unanswered
/// for half a minute while the link is still alive; our silence watch is what tells a dead peer.
constexpr enet_uint32 kUnacknowledgedMilliseconds = 120'000;
/// While a link is being made, giving up soon and knocking again is quicker than waiting out ENet's doubled resends.
constexpr enet_uint32 kHandshakeMilliseconds = 30'000;
/// ENet doubles a reliable packet's wait before each resend, without end: on a link that loses a quarter of its
/// datagrams a packet lost five times running waits a minute and more, and holds back everything sent after it. A
/// game's reliable messages are few and small, so a resend waits no longer than the link's usual resend time (a
/// round trip and four of its deviations), or this floor, ms.
constexpr enet_uint32 kLongestResendFloorMilliseconds = 1000;

LinkId NextLinkId() {
    static LinkId last = 0;
    return ++last;
}

std::optional<ENetAddress> Resolve(const std::string& name, uint16_t port) {
    ENetAddress address{.host = ENET_HOST_ANY, .port = port};
    if (enet_address_set_host_ip(&address, name.c_str()) == 0) return address;
    if (!name.empty() && enet_address_set_host(&address, name.c_str()) == 0) return address;
    return std::nullopt;
}

std::span<ENetPeer> PeersOf(const ENetHost& host) {
    return {host.peers, host.peerCount};
}

}  // namespace

Result<std::unique_ptr<EnetHost>> EnetHost::Listen(const std::string& address, uint16_t port, LinkLimits limits) {
    const std::optional<ENetAddress> local = Resolve(address, port);
    if (!local) return Failure{fmt::format("'{}' is not an address", address)};
    ENetHost* host = enet_host_create(&*local, limits.maxLinks, kChannelCount, 0, 0);
    if (!host) return Failure{fmt::format("cannot listen on {}:{}: {}", address, port, std::strerror(errno))};
    return std::make_unique<EnetHost>(*host, limits);
}

Result<std::unique_ptr<EnetHost>> EnetHost::Connect(const std::string& address, uint16_t port, LinkLimits limits) {
    const std::optional<ENetAddress> remote = Resolve(address, port);
    if (!remote) return Failure{fmt::format("'{}' is not an address", address)};
    ENetHost* host = enet_host_create(nullptr, 1, kChannelCount, 0, 0);
    if (!host) return Failure{fmt::format("cannot open a socket: {}", std::strerror(errno))};
    auto client = std::make_unique<EnetHost>(*host, limits);
    host->duplicatePeers = 0;  // A client takes no callers.
    ENetPeer* server = enet_host_connect(host, &*remote, kChannelCount, 0);
    if (!server) return Failure{"cannot begin to connect"};
    client->Open(*server);
    client->Flush();
    return client;
}

EnetHost::EnetHost(ENetHost& host, LinkLimits limits) : host(host), limits(limits), slots(host.peerCount) {
    host.duplicatePeers = limits.maxLinksPerAddress;
    host.maximumPacketSize = limits.maxPacket;
    host.maximumWaitingData = limits.maxPacket;
}

EnetHost::~EnetHost() {
    enet_host_flush(&host);
    for (ENetPeer& peer : PeersOf(host)) enet_peer_disconnect_now(&peer, 0);
    enet_host_destroy(&host);
}

std::optional<LinkEvent> EnetHost::Poll() {
    ENetEvent event;
    while (enet_host_service(&host, &event, 0) > 0) {
        Slot& slot = slots[event.peer->incomingPeerID];
        slot.silence = 0;
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            // Left to itself ENet sheds state packets whenever the round trip wavers.
            enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                         ENET_PEER_PACKET_THROTTLE_SCALE, 0);
            enet_peer_timeout(event.peer, 0, kUnacknowledgedMilliseconds, kUnacknowledgedMilliseconds);
            return LinkEvent{LinkEvent::Kind::Opened, slot.link ? slot.link : Open(*event.peer), {}};
        }
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            if (const LinkId link = Forget(*event.peer)) return LinkEvent{LinkEvent::Kind::Closed, link, {}};
            continue;
        }
        Bytes packet(event.packet->data, event.packet->data + event.packet->dataLength);
        enet_packet_destroy(event.packet);
        if (slot.link && !packet.empty()) return LinkEvent{LinkEvent::Kind::Packet, slot.link, std::move(packet)};
    }
    DropStalePeers();
    if (lost.empty()) return std::nullopt;
    const LinkId link = lost.front();
    lost.pop_front();
    return LinkEvent{LinkEvent::Kind::Closed, link, {}};
}

void EnetHost::Send(LinkId link, ByteView bytes, Delivery delivery) {
    const auto found = peers.find(link);
    if (found == peers.end()) return;
    const bool reliable = delivery == Delivery::Reliable;
    const enet_uint32 flags = reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    if (packet && enet_peer_send(found->second, reliable ? kReliableChannel : kLatestChannel, packet) != 0)
        enet_packet_destroy(packet);
}

void EnetHost::Flush() {
    if (!peers.empty()) enet_host_flush(&host);
}

void EnetHost::Close(LinkId link) {
    std::erase(lost, link);
    const auto found = peers.find(link);
    if (found == peers.end()) return;
    ENetPeer& peer = *found->second;
    Forget(peer);
    enet_peer_disconnect_later(&peer, 0);
}

void EnetHost::CloseAll() {
    host.duplicatePeers = 0;
    while (!peers.empty()) Close(peers.begin()->first);
    enet_host_flush(&host);
}

bool EnetHost::IsIdle() const {
    return std::ranges::all_of(PeersOf(host), [](auto& peer) { return peer.state == ENET_PEER_STATE_DISCONNECTED; });
}

uint16_t EnetHost::Port() const {
    return host.address.port;
}

uint64_t EnetHost::BytesReceived() const {
    return host.totalReceivedData;
}

uint64_t EnetHost::DatagramsReceived() const {
    return host.totalReceivedPackets;
}

void EnetHost::SendKeepAlive(ENetPeer& peer) {
    // Empty, so that it never reaches the session; unsequenced, so that it holds no state packet back.
    ENetPacket* packet = enet_packet_create(nullptr, 0, ENET_PACKET_FLAG_UNSEQUENCED);
    if (packet && enet_peer_send(&peer, kLatestChannel, packet) != 0) enet_packet_destroy(packet);
}

void EnetHost::LimitResendWait(ENetPeer& peer) {
    const enet_uint32 usual = peer.roundTripTime + 4 * peer.roundTripTimeVariance;
    const enet_uint32 longest = std::max(kLongestResendFloorMilliseconds, usual);
    for (ENetListIterator at = enet_list_begin(&peer.sentReliableCommands); at != enet_list_end(&peer.sentReliableCommands);
         at = enet_list_next(at)) {
        auto& command = *reinterpret_cast<ENetOutgoingCommand*>(at);
        if (command.roundTripTimeout <= longest) continue;
        command.roundTripTimeout = longest;
        // ENet looks at its sent packets again only when the earliest of them is due.
        if (const enet_uint32 due = command.sentTime + longest; ENET_TIME_LESS(due, peer.nextTimeout))
            peer.nextTimeout = due;
    }
}

LinkId EnetHost::Open(ENetPeer& peer) {
    enet_peer_ping_interval(&peer, kPingMilliseconds);
    const enet_uint32 patience =
        peer.state == ENET_PEER_STATE_CONNECTED ? kUnacknowledgedMilliseconds : kHandshakeMilliseconds;
    enet_peer_timeout(&peer, 0, patience, patience);
    const LinkId link = NextLinkId();
    slots[peer.incomingPeerID].link = link;
    peers[link] = &peer;
    return link;
}

LinkId EnetHost::Forget(ENetPeer& peer) {
    const LinkId link = std::exchange(slots[peer.incomingPeerID].link, 0);
    peers.erase(link);
    return link;
}

void EnetHost::DropStalePeers() {
    const Clock::time_point now = Clock::now();
    const float elapsed = std::chrono::duration<float>(now - lastWatch).count();
    if (elapsed < kWatchInterval) return;
    lastWatch = now;
    for (ENetPeer& peer : PeersOf(host)) {
        // A stall of our own is not the peer's silence.
        if (peer.state == ENET_PEER_STATE_DISCONNECTED || !IsStale(peer, std::min(elapsed, 2 * kWatchInterval)))
            continue;
        if (const LinkId link = Forget(peer)) lost.push_back(link);
        enet_peer_disconnect_now(&peer, 0);
    }
}

bool EnetHost::IsStale(ENetPeer& peer, float elapsed) {
    Slot& slot = slots[peer.incomingPeerID];
    const bool isNewcomer = std::exchange(slot.connectId, peer.connectID) != peer.connectID;
    const bool acknowledged = std::exchange(slot.lastAcknowledged, peer.lastReceiveTime) != peer.lastReceiveTime;
    // ENet times only acknowledgements, and at a round trip of seconds they can all be lost for longer than the limit
    // while the peer's resends and keepalives still arrive. Its count of bytes received goes back to 0 each second.
    const uint32_t heardBytes = std::exchange(slot.lastHeardBytes, peer.incomingDataTotal);
    const bool heard = peer.incomingDataTotal != 0 && peer.incomingDataTotal != heardBytes;
    slot.silence = isNewcomer || acknowledged || heard ? 0 : slot.silence + elapsed;
    // The peer's silence watch hears only what we send: an end that hears plenty but has itself only backed-off
    // resends to say would fall silent on the far side.
    const enet_uint32 sinceSent = host.serviceTime > peer.lastSendTime ? host.serviceTime - peer.lastSendTime : 0;
    const bool quiet = slot.silence >= kKeepAliveAfterSeconds || sinceSent >= kKeepAliveAfterSeconds * 1000;
    if (quiet && peer.state == ENET_PEER_STATE_CONNECTED) SendKeepAlive(peer);
    LimitResendWait(peer);
    // Both ends of a handshake wait on each other's answers, which a lossy link can keep back for a while.
    const float limit = peer.state < ENET_PEER_STATE_CONNECTED ? limits.connectSeconds : limits.silenceSeconds;
    return slot.silence >= limit || enet_list_size(&peer.outgoingCommands) > limits.maxUnsentPackets;
}

}  // namespace gravlin
