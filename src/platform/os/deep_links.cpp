/*
 * Carries a link from a newly started copy of the program to the running one over a local stream
 * socket. Both ends work out the same socket name from the user id and the data folder, so copies
 * on different folders do not meet. The receiver holds the name by binding it, and each end checks
 * the other's user before a link is passed on.
 */
#include "platform/os/deep_links.h"

#include <fmt/core.h>
#include <sys/socket.h>
#include <sys/un.h>

#include "platform/core/text.h"
#include "platform/os/paths.h"

namespace gravlin {
namespace {

constexpr std::string_view kScheme = "gravlin://";

/// An abstract name, which leaves no stale file behind after a crash.
sockaddr_un MeetingPlace() {
    // The first byte of sun_path stays zero, which is what makes the name abstract.
    sockaddr_un address{.sun_family = AF_UNIX};
    fmt::format_to_n(address.sun_path + 1, sizeof address.sun_path - 1, "gravlin-links-{}-{:x}", geteuid(),
                     std::filesystem::hash_value(Paths::Data()));
    return address;
}

FileDescriptor OpenSocket() {
    return FileDescriptor(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

/// Any user can take or call an abstract name, so both ends ask who the other is.
bool IsSameUser(const FileDescriptor& peer) {
    ucred credentials{};
    socklen_t length = sizeof credentials;
    return getsockopt(peer.Get(), SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 && credentials.uid == geteuid();
}

}  // namespace

std::optional<std::string> DeepLinks::FindIn(std::span<const std::string> arguments) {
    for (const std::string& argument : arguments)
        if (StartsWithIgnoreCase(argument, kScheme)) return argument;
    return std::nullopt;
}

bool DeepLinks::HandToRunningGame(const std::string& link) {
    const FileDescriptor game = OpenSocket();
    const sockaddr_un address = MeetingPlace();
    const std::string message = link + "\n";
    // Abstract names are compared over their full length, so both ends pass the whole struct,
    // trailing zeros included. The user check comes before the send, so another user's socket
    // never gets the link. A partial send counts as failure.
    return connect(game.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && IsSameUser(game) &&
           send(game.Get(), message.data(), message.size(), MSG_NOSIGNAL) == std::ssize(message);
}

DeepLinks::DeepLinks() {
    FileDescriptor listening = OpenSocket();
    const sockaddr_un address = MeetingPlace();
    // Binding fails while another socket holds the name, and `socket` then stays empty.
    if (bind(listening.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        listen(listening.Get(), SOMAXCONN) == 0)
        socket.emplace(std::move(listening), "\n");
}

std::optional<std::string> DeepLinks::Poll() {
    const std::optional<MessageSocket::Message> message = socket ? socket->Poll() : std::nullopt;
    // A message from another user is dropped and looks like no message at all.
    if (!message || !IsSameUser(message->sender)) return std::nullopt;
    return message->text;
}

}  // namespace gravlin
