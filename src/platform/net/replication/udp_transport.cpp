/*
 * Forwards a session's traffic to one current host, and does nothing, or reports nothing, while
 * there is none. A host that still has something to deliver when everything is closed moves to
 * closing, where OnFrame polls it until it is idle.
 */
#include "platform/net/replication/udp_transport.h"

#include "platform/net/replication/enet_host.h"

namespace gravlin {

UdpTransport::UdpTransport() = default;
UdpTransport::~UdpTransport() = default;

Status UdpTransport::Listen() {
    // An earlier host may still hold the very port that is wanted.
    host.reset();
    closing.reset();
    auto opened = EnetHost::Listen(listenAddress, port, limits);
    if (!opened) return Failure{opened.Error()};
    host = std::move(*opened);
    port = host->Port();
    return {};
}

Status UdpTransport::Connect() {
    // Unlike Listen, this lets the old host finish its goodbyes in the background.
    CloseAll();
    auto opened = EnetHost::Connect(address, port, limits);
    if (!opened) return Failure{opened.Error()};
    host = std::move(*opened);
    return {};
}

std::optional<LinkEvent> UdpTransport::Poll() {
    return host ? host->Poll() : std::nullopt;
}

void UdpTransport::Send(LinkId link, ByteView packet, Delivery delivery) {
    if (host) host->Send(link, packet, delivery);
}

void UdpTransport::Flush() {
    if (host) host->Flush();
}

void UdpTransport::Close(LinkId link) {
    if (host) host->Close(link);
}

void UdpTransport::CloseAll() {
    if (!host) return;
    host->CloseAll();
    // An idle host is destroyed at once by the reset below; a busy one takes the place of any that
    // was still closing.
    if (!host->IsIdle()) closing = std::move(host);
    host.reset();
}

uint64_t UdpTransport::BytesReceived() const {
    return host ? host->BytesReceived() : 0;
}

uint64_t UdpTransport::DatagramsReceived() const {
    return host ? host->DatagramsReceived() : 0;
}

void UdpTransport::OnFrame() {
    if (!closing) return;
    // The events are dropped, as the session is done with these links.
    while (closing->Poll()) {
    }
    if (closing->IsIdle()) closing.reset();
}

}  // namespace gravlin
