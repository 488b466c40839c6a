#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/os/message_socket.h"

namespace gravlin {

/// The desktop opens a "gravlin://" address by starting the program with it. That short-lived copy passes the address
/// to the game that the same user has running on the same data folder.
class DeepLinks {
public:
    /// The link among a command line's arguments.
    static std::optional<std::string> FindIn(std::span<const std::string> arguments);
    /// False when no game is running.
    static bool HandToRunningGame(const std::string& link);

    /// Begins to receive, unless another game is receiving already.
    DeepLinks();

    /// False when another game took the links first.
    bool IsReceiving() const { return socket.has_value(); }
    std::optional<std::string> Poll();

private:
    std::optional<MessageSocket> socket;
};

}  // namespace gravlin
