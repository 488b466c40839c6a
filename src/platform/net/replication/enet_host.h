#pragma once

#include <chrono>
#include <deque>
#include <unordered_map>

#include "platform/net/replication/udp_transport.h"

struct _ENetHost;
struct _ENetPeer;

namespace gravlin {

/// One UDP socket and its links. It keeps its own watch on silent and half-open peers, which ENet notices late.
class EnetHost {
public:
    static Result<std::unique_ptr<EnetHost>> Listen(const std::string& address, uint16_t port, LinkLimits limits);
    static Result<std::unique_ptr<EnetHost>> Connect(const std::string& address, uint16_t port, LinkLimits limits);

    EnetHost(_ENetHost& host, LinkLimits limits);
    EnetHost(const EnetHost&) = delete;
    ~EnetHost();

    std::optional<LinkEvent> Poll();
    void Send(LinkId link, ByteView packet, Delivery delivery);
    void Flush();
    void Close(LinkId link);
    void CloseAll();

    /// No peer is connected, connecting or parting.
    bool IsIdle() const;
    uint16_t Port() const;
    uint64_t BytesReceived() const;
    uint64_t DatagramsReceived() const;

private:
    using Clock = std::chrono::steady_clock;

    /// Ours for each of ENet's peers, by the peer's index.
    struct Slot {
        LinkId link = 0;  ///< 0 while the peer is half open or parting
        uint32_t connectId = 0;
        uint32_t lastAcknowledged = 0;
        uint32_t lastHeardBytes = 0;
        float silence = 0;  ///< s
    };

    LinkId Open(_ENetPeer& peer);
    LinkId Forget(_ENetPeer& peer);
    void DropStalePeers();
    bool IsStale(_ENetPeer& peer, float elapsed);
    static void SendKeepAlive(_ENetPeer& peer);
    static void LimitResendWait(_ENetPeer& peer);

    _ENetHost& host;
    LinkLimits limits;
    std::vector<Slot> slots;
    std::unordered_map<LinkId, _ENetPeer*> peers;
    std::deque<LinkId> lost;
    Clock::time_point lastWatch = Clock::now();
};

}  // namespace gravlin
