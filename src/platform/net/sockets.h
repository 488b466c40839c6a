#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "platform/os/file_descriptor.h"

/// Small steps that the plain sockets share. Each throws `std::system_error` when it fails.
namespace gravlin::Sockets {

inline void Check(long result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
}

/// A non-blocking IPv4 socket.
inline FileDescriptor Open(int type) {
    FileDescriptor opened(socket(AF_INET, type | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    Check(opened.Get());
    return opened;
}

inline void SwitchOn(const FileDescriptor& descriptor, int option) {
    const int on = 1;
    Check(setsockopt(descriptor.Get(), SOL_SOCKET, option, &on, sizeof on));
}

inline sockaddr_in Address(const std::string& dotted, int port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    if (inet_pton(AF_INET, dotted.c_str(), &address.sin_addr) != 1)
        throw std::system_error(EINVAL, std::generic_category(), dotted);
    return address;
}

inline void Bind(const FileDescriptor& descriptor, const std::string& dotted, int port) {
    const sockaddr_in address = Address(dotted, port);
    Check(bind(descriptor.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address));
}

/// A port that no socket of that type holds at this moment.
inline int FreePort(int type) {
    const FileDescriptor probe = Open(type);
    Bind(probe, "0.0.0.0", 0);
    sockaddr_in address{};
    socklen_t length = sizeof address;
    Check(getsockname(probe.Get(), reinterpret_cast<sockaddr*>(&address), &length));
    return ntohs(address.sin_port);
}

}  // namespace gravlin::Sockets
