/*
 * Messages become bytes and back here, each led by its index in the variant, so reordering the
 * alternatives of Message changes the wire format.
 */
#include "platform/net/replication/protocol.h"

namespace gravlin::protocol {
namespace {

// Recursion over Kind turns the runtime byte into a compile-time alternative; a byte past the last
// one fails the reader.
template <size_t Kind = 0>
void ReadMessage(ByteReader& reader, uint8_t kind, Message& message) {
    if constexpr (Kind == std::variant_size_v<Message>) {
        reader.Fail();
    } else if (kind == Kind) {
        reader(message.emplace<Kind>());
    } else {
        ReadMessage<Kind + 1>(reader, kind, message);
    }
}

}  // namespace

Bytes EncodeMessage(const Message& message) {
    const auto kind = static_cast<uint8_t>(message.index());
    return std::visit([kind](const auto& body) { return Encode(kind, body); }, message);
}

std::optional<std::vector<Message>> DecodePacket(ByteView packet) {
    ByteReader reader(packet);
    std::vector<Message> messages;
    while (!reader.AtEnd()) {
        // A packet of 256 messages passes; one more refuses it whole.
        if (messages.size() == kMaxMessagesPerPacket) return std::nullopt;
        uint8_t kind = 0;
        reader(kind);
        ReadMessage(reader, kind, messages.emplace_back());
    }
    if (!reader.Ok()) return std::nullopt;
    return messages;
}

}  // namespace gravlin::protocol
