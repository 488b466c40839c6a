#pragma once

#include <optional>
#include <string>

#include "platform/core/result.h"
#include "platform/net/replication/byte_stream.h"
#include "platform/net/replication/net_types.h"
#include "platform/scene/component.h"

namespace gravlin {

/// Names one connection of a transport. An id is never used twice.
using LinkId = uint64_t;

struct LinkEvent {
    enum class Kind { Opened, Packet, Closed };

    Kind kind = Kind::Opened;
    LinkId link = 0;
    Bytes packet;
};

/// Carries a session's packets. It sits on the session's object and knows nothing of what the packets mean.
class Transport : public Component {
public:
    static constexpr uint16_t kDefaultPort = 7777;

    std::string address = "127.0.0.1";  ///< where a client connects to
    uint16_t port = kDefaultPort;       ///< 0 lets a server take any free port, which is then written here
    std::string listenAddress = "127.0.0.1";

    virtual Status Listen() = 0;
    /// Begins to connect. The link opens, or closes, in a later `Poll`.
    virtual Status Connect() = 0;
    virtual std::optional<LinkEvent> Poll() = 0;
    virtual void Send(LinkId link, ByteView packet, Delivery delivery) = 0;
    /// Puts what was sent on the wire now.
    virtual void Flush() = 0;
    /// Closes the link once what was sent has arrived. No further event comes for it.
    virtual void Close(LinkId link) = 0;
    /// Closes every link in the same way, and stops listening.
    virtual void CloseAll() = 0;
};

}  // namespace gravlin
