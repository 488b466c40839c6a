/*
 * Encoded messages are gathered into one packet for each kind of delivery, which goes to the
 * transport once full or on a flush.
 */
#include "platform/net/replication/outbox.h"

namespace gravlin {
namespace {

/// Bytes; with the transport's headers this stays inside one datagram.
constexpr size_t kFullPacket = 1300;

}  // namespace

void Outbox::Post(ByteView encodedMessage, Delivery delivery) {
    Batch& batch = BatchOf(delivery);
    // With 1290 bytes gathered, a 20-byte message sends those first and starts a new packet. One
    // above the limit travels alone. The count bound matches the most that DecodePacket accepts.
    if (batch.packet.size() + encodedMessage.size() > kFullPacket || batch.messages == protocol::kMaxMessagesPerPacket)
        Flush(delivery);
    batch.packet.insert(batch.packet.end(), encodedMessage.begin(), encodedMessage.end());
    ++batch.messages;
}

void Outbox::Post(const protocol::Message& message, Delivery delivery) {
    Post(protocol::EncodeMessage(message), delivery);
}

void Outbox::Flush() {
    Flush(Delivery::Reliable);
    Flush(Delivery::Latest);
}

void Outbox::Close(std::string reason) {
    Post(protocol::Goodbye{std::move(reason)});
    Flush(Delivery::Reliable);
    transport->Close(link);
}

void Outbox::Flush(Delivery delivery) {
    Batch& batch = BatchOf(delivery);
    if (std::exchange(batch.messages, 0) == 0) return;
    transport->Send(link, batch.packet, delivery);
    batch.packet.clear();
}

}  // namespace gravlin
