#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/os/child_process.h"

namespace gravlin {

/// An X server of our own, without a GPU, on which the game's window shows what a player's would.
/// While it lives, windows open on it.
class VirtualDisplay {
public:
    /// Throws `std::runtime_error` when the server cannot be started.
    VirtualDisplay(int width, int height);
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

private:
    std::filesystem::path announcement;  ///< where the server writes the number it took, and its complaints
    std::optional<std::string> previousDisplay;
    std::optional<ChildProcess> server;
};

}  // namespace gravlin
