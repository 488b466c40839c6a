#pragma once

#include <span>

namespace gravlin {

/// This process is in a network namespace that holds only loopback, which broadcasts go to as well.
bool IsInOwnNetwork();
/// Replaces this process by the same command in such a namespace. Returns only by throwing.
[[noreturn]] void RestartInOwnNetwork(std::span<char*> command);

}  // namespace gravlin
