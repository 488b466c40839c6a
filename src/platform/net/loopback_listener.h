#pragma once

#include <optional>
#include <string>

#include "platform/net/url.h"
#include "platform/os/message_socket.h"

namespace gravlin {

/// Catches the browser's redirect to an address on this machine, and answers it with one fixed page.
class LoopbackListener {
public:
    /// Throws `std::system_error` when `prefix` is not a plain-HTTP loopback address or its port is taken.
    LoopbackListener(const std::string& prefix, std::string page);

    /// The whole address of a request under the prefix, if one has come. Other requests are answered with 404.
    std::optional<std::string> Poll();

private:
    WebAddress address;
    std::string page;
    MessageSocket socket;
};

}  // namespace gravlin
