/*
 * Opens a transport of its own to a server and sends packets on it as they are given. The
 * constructor ticks the engine until the first event, which must be the link's opening.
 */
#include "support/raw_link.h"

#include <stdexcept>

#include "platform/net/replication/udp_transport.h"
#include "platform/scene/scene.h"

namespace gravlin {

RawLink::RawLink(TestEngine& engine, uint16_t port) {
    constexpr double kOpenSeconds = 10;
    UdpTransport& raw = Scene::CreateWith<UdpTransport>("RawLink");
    raw.port = port;
    transport = &raw;
    if (!raw.Connect()) throw std::runtime_error("a raw link cannot connect");
    std::optional<LinkEvent> opened;
    if (!engine.RunInRealTimeUntil([&] { return (opened = raw.Poll()).has_value(); }, kOpenSeconds) ||
        opened->kind != LinkEvent::Kind::Opened)
        throw std::runtime_error("a raw link did not open");
    link = opened->link;
}

void RawLink::Send(ByteView packet, Delivery delivery) const {
    transport->Send(link, packet, delivery);
    transport->Flush();
}

// Drains the waiting events and drops other kinds; the flag remembers a closing seen by an earlier
// call.
bool RawLink::IsClosed() {
    while (const auto event = transport->Poll()) closed = closed || event->kind == LinkEvent::Kind::Closed;
    return closed;
}

}  // namespace gravlin
