#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/net/url.h"
#include "platform/os/message_socket.h"

namespace gravlin {

/// A browser's request to a loopback listener. The browser waits for its page, the connection open, until the request
/// is answered or dropped; dropped unanswered, the browser shows an error of its own.
class LoopbackRequest {
public:
    LoopbackRequest(FileDescriptor browser, std::string address)
        : browser(std::move(browser)), address(std::move(address)) {}

    /// The whole address asked for.
    const std::string& Address() const { return address; }
    /// Once; the connection is closed after it.
    void Answer(std::string_view page);

private:
    FileDescriptor browser;
    std::string address;
};

/// Catches the browser's redirect to an address on this machine.
class LoopbackListener {
public:
    enum class Port { Exact, AnyWhenTaken };

    /// Throws `std::system_error` when `prefix` is not a plain-HTTP loopback address, or when its port is taken and
    /// `port` is `Exact`. With `AnyWhenTaken`, a free port on the same host stands in for a taken one.
    explicit LoopbackListener(const std::string& prefix, Port port = Port::Exact);

    /// The prefix as it is listened on.
    const std::string& Prefix() const { return prefix; }
    /// A request under the prefix, if one has come, for the caller to answer. Other requests are answered with 404.
    std::optional<LoopbackRequest> Poll();

private:
    WebAddress address;
    std::string prefix;
    MessageSocket socket;
};

}  // namespace gravlin
