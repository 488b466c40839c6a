#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/os/file_descriptor.h"

namespace gravlin {

/// A listening stream socket whose callers each send one short message. It is polled and never blocks.
class MessageSocket {
public:
    struct Message {
        FileDescriptor sender;  ///< closing it ends the conversation
        std::string text;       ///< without its terminator
    };

    /// `listening` is a non-blocking socket that listens already.
    MessageSocket(FileDescriptor listening, std::string terminator);

    std::optional<Message> Poll();

private:
    FileDescriptor listening;
    std::string terminator;
    std::deque<Message> unfinished;
};

}  // namespace gravlin
