/*
 * Checks that the decoder takes a packet whole or not at all. One test cuts a valid message at
 * each possible length, the other builds packets that break a single rule each.
 */
#include "platform/net/replication/protocol.h"

#include <gtest/gtest.h>

namespace gravlin::protocol {
namespace {

Bytes Joined(std::initializer_list<Bytes> pieces) {
    Bytes all;
    for (const Bytes& piece : pieces) all.insert(all.end(), piece.begin(), piece.end());
    return all;
}

TEST(Protocol, APacketCutAnywhereInsideAMessageIsRefused) {
    const Bytes packet = EncodeMessage(Spawn{{300}, {2}, "Car", {1, 2, 3}, Yaw(90), {{1, 2}, {}}});
    const auto whole = DecodePacket(packet);
    ASSERT_TRUE(whole);
    EXPECT_EQ(EncodeMessage(whole->at(0)), packet);
    // Starts at 1, because an empty packet is not a message cut short.
    for (size_t length = 1; length < packet.size(); ++length)
        EXPECT_FALSE(DecodePacket(ByteView(packet).first(length))) << length;
}

TEST(Protocol, RefusesWhatNoPeerWouldSend) {
    // The position in the Message variant is the kind byte that opens a message.
    const uint8_t named = Message(Named{}).index();
    const uint8_t welcome = Message(Welcome{}).index();
    Bytes flood;
    // Runs to the limit inclusive, which makes one message too many.
    for (size_t i = 0; i <= kMaxMessagesPerPacket; ++i) flood = Joined({flood, EncodeMessage(Despawn{})});
    // The absurd count is followed by 2000 bytes, one for each item announced, so it is not
    // refused merely for having fewer bytes than items.
    const std::pair<const char*, Bytes> cases[] = {
        {"unknown kind", {200}},
        {"absurd length", Encode(named, Packed{UINT64_MAX})},
        {"endless number", Joined({{named}, Bytes(20, 0xff)})},
        {"absurd count", Joined({Encode(welcome, Ticket{}, std::string(), Packed{2000}), Bytes(2000)})},
        {"not a number", EncodeMessage(Spawn{.position = {NAN, 0, 0}})},
        {"no orientation", EncodeMessage(Spawn{.rotation = {9, 9, 9, 9}})},
        {"too many messages", flood},
    };
    for (const auto& [what, packet] : cases) EXPECT_FALSE(DecodePacket(packet)) << what;
}

}  // namespace
}  // namespace gravlin::protocol
