/*
 * Gathers one message from each of several callers without blocking. Poll takes in at most one new
 * caller, then reads from the waiting ones, oldest first, until one has sent the terminator. The
 * others stay in `unfinished` with the text they have sent so far, so messages complete only if
 * Poll is called again and again.
 */
#include "platform/os/message_socket.h"

#include <sys/socket.h>

#include <cerrno>

namespace gravlin {
namespace {

constexpr size_t kMaxMessageBytes = 32 << 10;
constexpr size_t kMaxCallers = 16;  ///< a browser opens spare connections that never speak; the oldest makes way

/// False once the caller has hung up or said too much.
bool ReadMore(MessageSocket::Message& message) {
    char buffer[4096];
    // Checked before each read, so the text can pass the limit by up to one buffer.
    while (message.text.size() <= kMaxMessageBytes) {
        const ssize_t length = recv(message.sender.Get(), buffer, sizeof buffer, 0);
        if (length <= 0) return length < 0 && (errno == EAGAIN || errno == EINTR);
        message.text.append(buffer, length);
    }
    return false;
}

}  // namespace

MessageSocket::MessageSocket(FileDescriptor listening, std::string terminator)
    : listening(std::move(listening)), terminator(std::move(terminator)) {}

std::optional<MessageSocket::Message> MessageSocket::Poll() {
    if (FileDescriptor caller{accept4(listening.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)}) {
        if (unfinished.size() == kMaxCallers) unfinished.pop_front();
        unfinished.push_back({std::move(caller)});
    }
    for (auto message = unfinished.begin(); message != unfinished.end();) {
        const bool mayContinue = ReadMore(*message);
        // Looked for even when the caller has hung up, since it may do so right after a whole
        // message. What follows the terminator is dropped.
        if (const size_t end = message->text.find(terminator); end != std::string::npos) {
            Message whole{std::move(message->sender), message->text.substr(0, end)};
            unfinished.erase(message);
            return whole;
        }
        message = mayContinue ? std::next(message) : unfinished.erase(message);
    }
    return std::nullopt;
}

}  // namespace gravlin
