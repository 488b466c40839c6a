#pragma once

#include <memory>
#include <vector>

#include "platform/net/replication/transport.h"

namespace gravlin {

class EnetHost;

struct LinkLimits {
    size_t maxLinks = 128;
    size_t maxLinksPerAddress = 48;
    float silenceSeconds = 5;        ///< a link from which nothing is heard for so long is lost
    float connectSeconds = 10;       ///< how long either end waits on a handshake before it gives up
    size_t maxPacket = 256 << 10;    ///< bytes, and the most that a peer can make us hold for it
    size_t maxUnsentPackets = 4096;  ///< a peer that falls further behind is dropped
};

/// The transport over UDP.
class UdpTransport : public Transport {
public:
    LinkLimits limits;

    UdpTransport();
    ~UdpTransport() override;

    Status Listen() override;
    Status Connect() override;
    std::optional<LinkEvent> Poll() override;
    void Send(LinkId link, ByteView packet, Delivery delivery) override;
    void Flush() override;
    void Close(LinkId link) override;
    void CloseAll() override;

    /// UDP payload bytes, and datagrams, taken in since the last start.
    uint64_t BytesReceived() const;
    uint64_t DatagramsReceived() const;

private:
    void OnFrame() override;

    std::unique_ptr<EnetHost> host;
    std::unique_ptr<EnetHost> closing;  ///< the host before, while its last packets are still on their way
};

}  // namespace gravlin
