/*
 * Wraps a UDP socket that may send broadcasts, and receives them once Listen has bound it to a
 * port.
 */
#include "platform/net/broadcast_socket.h"

#include "platform/net/sockets.h"

namespace gravlin {
namespace {

constexpr size_t kMaxDatagramBytes = 1024;

}  // namespace

BroadcastSocket::BroadcastSocket() : descriptor(Sockets::Open(SOCK_DGRAM)) {
    Sockets::SwitchOn(descriptor, SO_BROADCAST);
}

void BroadcastSocket::Listen(int port) {
    // Has to come before the bind, or a second listener on the port would be refused.
    Sockets::SwitchOn(descriptor, SO_REUSEADDR);
    Sockets::Bind(descriptor, "0.0.0.0", port);
}

void BroadcastSocket::Send(std::string_view datagram, const std::string& address, int port) {
    const sockaddr_in target = Sockets::Address(address, port);
    Sockets::Check(sendto(descriptor.Get(), datagram.data(), datagram.size(), 0,
                          reinterpret_cast<const sockaddr*>(&target), sizeof target));
}

std::optional<std::string> BroadcastSocket::Receive() {
    std::string datagram(kMaxDatagramBytes, '\0');
    // MSG_TRUNC returns the datagram's real length even when it exceeds the buffer: 1500 bytes
    // give an empty string, while 1024 still fit whole.
    const ssize_t length = recv(descriptor.Get(), datagram.data(), datagram.size(), MSG_TRUNC);
    if (length < 0) return std::nullopt;
    datagram.resize(static_cast<std::size_t>(length) > kMaxDatagramBytes ? 0 : length);
    return datagram;
}

}  // namespace gravlin
