#pragma once

#include <cstdint>

namespace gravlin {

/// Names a peer within one session. The server, and so the player on a host, is always 0.
using ClientId = uint64_t;
inline constexpr ClientId kServerClientId = 0;

enum class Delivery {
    /// Arrives once and in order, split over several datagrams when it is too large for one.
    Reliable,
    /// May be lost, but never arrives after something newer, and never waits for something older.
    Latest,
};

}  // namespace gravlin
