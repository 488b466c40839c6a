#pragma once

#include "platform/net/replication/protocol.h"
#include "platform/net/replication/transport.h"

namespace gravlin {

/// Gathers a frame's messages for one link into as few packets as fit a datagram each.
class Outbox {
public:
    Outbox(Transport& transport, LinkId link) : transport(&transport), link(link) {}

    void Post(ByteView encodedMessage, Delivery delivery);
    void Post(const protocol::Message& message, Delivery delivery = Delivery::Reliable);
    void Flush();
    /// Says goodbye after everything that was posted, and closes the link.
    void Close(std::string reason);

private:
    struct Batch {
        Bytes packet;
        size_t messages = 0;
    };

    void Flush(Delivery delivery);
    Batch& BatchOf(Delivery delivery) { return delivery == Delivery::Reliable ? reliable : latest; }

    Transport* transport;
    LinkId link;
    Batch reliable;
    Batch latest;
};

}  // namespace gravlin
