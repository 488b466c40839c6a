#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/net/url.h"
#include "platform/os/message_socket.h"

namespace gravlin {

/// Catches the browser's redirect to an address on this machine, and answers it with a page of its own.
class LoopbackListener {
public:
    /// The page that answers a request, from the request's whole address.
    using Page = std::function<std::string(const std::string& address)>;
    enum class Port { Exact, AnyWhenTaken };

    /// Throws `std::system_error` when `prefix` is not a plain-HTTP loopback address, or when its port is taken and
    /// `port` is `Exact`. With `AnyWhenTaken`, a free port on the same host stands in for a taken one.
    LoopbackListener(const std::string& prefix, Page page, Port port = Port::Exact);

    /// The prefix as it is listened on.
    const std::string& Prefix() const { return prefix; }
    /// The whole address of a request under the prefix, if one has come. Other requests are answered with 404.
    std::optional<std::string> Poll();

private:
    WebAddress address;
    std::string prefix;
    Page page;
    MessageSocket socket;
};

}  // namespace gravlin
