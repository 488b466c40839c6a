#pragma once

#include "platform/net/replication/protocol.h"

namespace gravlin {

/// What a session does as a server or as a client, from one start to the shutdown after it. Any handler that it
/// raises may shut the session down, so it looks at `closed` after each.
class SessionRole {
public:
    virtual ~SessionRole() = default;

    virtual void Receive() = 0;
    /// From a client to the server; from the server to every client but `except`.
    virtual void Post(const protocol::Message& message, Delivery delivery, ClientId except = kServerClientId) = 0;
    virtual void Flush() = 0;
    /// Sends what is queued and then a goodbye.
    virtual void Close(const std::string& reason) = 0;

protected:
    /// Bounds the time that a flood can take from one frame.
    static constexpr int kMaxEventsPerFrame = 4096;

    bool closed = false;
};

}  // namespace gravlin
