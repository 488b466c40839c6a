#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/os/file_descriptor.h"

namespace gravlin {

/// A UDP socket for announcements on the local network. It never blocks; failures throw std::system_error.
class BroadcastSocket {
public:
    BroadcastSocket();

    /// Several games on one machine may listen on the same port: each of them hears a broadcast.
    void Listen(int port);

    void Send(std::string_view datagram, const std::string& address, int port);

    /// The next waiting datagram, if any. One too long to be an announcement reads as empty.
    std::optional<std::string> Receive();

private:
    FileDescriptor descriptor;
};

}  // namespace gravlin
