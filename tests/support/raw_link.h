#pragma once

#include "platform/net/replication/transport.h"
#include "support/test_engine.h"

namespace gravlin {

/// A bare link to a server, on which a test can say anything at all, as a hostile peer would.
struct RawLink {
    /// Returns once the link is open.
    RawLink(TestEngine& engine, uint16_t port);

    /// Puts it on the wire at once.
    void Send(ByteView packet, Delivery delivery = Delivery::Reliable) const;
    /// Keeps what it takes in, so that `IsClosed` stays true once the server has closed the link.
    bool IsClosed();

    Transport* transport = nullptr;
    LinkId link = 0;
    bool closed = false;
};

}  // namespace gravlin
