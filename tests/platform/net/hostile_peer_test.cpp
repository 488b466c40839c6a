/*
 * Throws malformed and forged input at the packet decoder, at the JSON reader and finally at a
 * running server. The two fuzz tests mutate valid samples and check that whatever is accepted
 * survives being written and read again. The last test reuses the packet samples over real sockets
 * while an honest client keeps sending, and passes only if that client's link, messages and kart
 * are unaffected.
 */
#include <gmock/gmock.h>

#include "platform/core/json.h"
#include "platform/net/replication/net_object.h"
#include "platform/net/replication/net_session.h"
#include "platform/net/replication/protocol.h"
#include "platform/net/replication/udp_transport.h"
#include "platform/net/sockets.h"
#include "kart.h"
#include "support/engine_test.h"
#include "support/fuzz.h"
#include "support/raw_link.h"

namespace gravlin {
namespace {

using namespace protocol;

constexpr uint64_t kSeed = 0x6a7e;

// Gives the mutators valid starting points, one for each kind of message, so that changed copies
// get past the first bytes and reach the deeper parts of the decoder.
std::vector<Bytes> EveryKindOfMessage() {
    const Ticket ticket{{7}, {0x1234, 0x5678}};
    std::vector<Bytes> corpus{
        EncodeMessage(Hello{.templates = {"Kart", "Network_Authoritative_Car"}, .ticket = ticket, .payload = {1, 2}}),
        EncodeMessage(Welcome{ticket, "Systems_Prototype", {{0}, {1}, {300}}}),
        EncodeMessage(Goodbye{"The player left."}),
        EncodeMessage(ClientJoined{{2}}),
        EncodeMessage(ClientLeft{{200}}),
        EncodeMessage(LoadScene{"Systems_Prototype"}),
        EncodeMessage(Spawn{{300}, {2}, "Kart", {1, 2, 3}, Yaw(90), {Encode(3), Encode(0.5f), {}}}),
        EncodeMessage(Despawn{{300}}),
        EncodeMessage(Variable{{300}, 1, Encode(1.0f, Vec3{1, 2, 3})}),
        EncodeMessage(Call{{300}, 2, Encode(uint32_t{9}, 0.5f, -1.0f, 0.0f, 1.0f, true)}),
        EncodeMessage(Named{"MatchPhase", Encode(int32_t{2})}),
    };
    // A packet is a run of messages.
    Bytes run;
    for (const Bytes& message : corpus) run.insert(run.end(), message.begin(), message.end());
    // The run of all eleven messages is a sample too, so mutations can also fall on the borders
    // between messages.
    corpus.push_back(run);
    return corpus;
}

// Messages follow one another with no header or separator, the same layout that DecodePacket takes
// apart.
Bytes EncodePacket(const std::vector<Message>& messages) {
    Bytes packet;
    for (const Message& message : messages) {
        const Bytes encoded = EncodeMessage(message);
        packet.insert(packet.end(), encoded.begin(), encoded.end());
    }
    return packet;
}

TEST(PacketFuzz, AnyBytesAtAllDecodeToNothingOrToMessagesThatEncodeTheSameAgain) {
    Mutator mutator(EveryKindOfMessage(), kSeed);
    const int inputs = FuzzInputs(200'000);
    const int accepted = Fuzz(mutator, inputs, [](const Bytes& input) {
        const auto messages = DecodePacket(input);
        if (!messages) return false;
        EXPECT_LE(messages->size(), kMaxMessagesPerPacket);
        // What was read is all there is: the same messages again, byte for byte.
        const Bytes again = EncodePacket(*messages);
        // The second encoding is compared with the first and not with the input, so an input that
        // spells a value differently from the encoder is no failure.
        const auto reread = DecodePacket(again);
        EXPECT_TRUE(reread && EncodePacket(*reread) == again);
        return true;
    });
    fmt::print("packets: {} inputs, {} decoded, {} refused\n", inputs, accepted, inputs - accepted);
    // With 200,000 inputs at least 4,001 must decode; otherwise the round trip above would hardly
    // have been tried. The upper bound shows that some inputs were refused as well.
    EXPECT_GT(accepted, inputs / 50);
    EXPECT_LT(accepted, inputs);
}

// A record with one field of each shape the reader has to handle: text, numbers, a list, a map and
// an optional. Only driver goes through Required.
struct Entry {
    std::string driver;
    int lap = 0;
    float best = 0;
    std::vector<float> splits;
    std::map<std::string, Vec3> marks;
    std::optional<bool> isDnf;

    void MapFields(JsonFields& json) {
        json.Required("driver", driver);
        json("lap", lap);
        json("best", best);
        json("splits", splits);
        json("marks", marks);
        json("isDnf", isDnf);
    }
};

TEST(JsonFuzz, AnyTextReadsAsARecordOrFailsCleanly) {
    const Entry sample{"Tino", 3, 91.5f, {30, 31.5f, 30}, {{"gate", {1, 2, 3}}}, true};
    const std::string text = ToJson(sample);
    // Besides a full record, the samples hold extremes (an escaped surrogate pair, a float near
    // its limit, negative zero, the lowest 32-bit int) and deep nesting that is no Entry at all.
    Mutator mutator({ToBytes(text), ToBytes(R"({"driver":"\ud83d\ude00","splits":[1e38,-0.0],"lap":-2147483648})"),
                     ToBytes(R"([[[[[[[[[[{"a":{"b":[]}}]]]]]]]]]])")},
                    kSeed);
    const int inputs = FuzzInputs(100'000);
    const int accepted = Fuzz(mutator, inputs, [](const Bytes& input) {
        const Result<Entry> read = FromJson<Entry>(AsText(input));
        if (!read) return false;
        // Only success is checked here, not that the two records are equal.
        EXPECT_TRUE(FromJson<Entry>(ToJson(*read))) << AsText(input);
        return true;
    });
    fmt::print("json: {} inputs, {} read, {} refused\n", inputs, accepted, inputs - accepted);
    EXPECT_GT(accepted, 0);
}

class HostilePeerTest : public EngineTest {
protected:
    void SetUp() override {
        server.config.templates = {kKart};
        // Links that never say hello have to be closed within the ten seconds the test waits for
        // them, so this limit must stay well below that.
        server.config.limits.helloSeconds = 1;
        ASSERT_TRUE(server.StartServer());
        // The server asked for port 0, which lets the system choose; the number it got is read
        // back for the clients.
        port = server.GetTransport()->port;
    }

    NetSession& MakePeer(const char* name, uint16_t at) {
        SceneObject& object = Scene::Create(name);
        object.Add<UdpTransport>().port = at;
        NetSession& peer = object.Add<NetSession>();
        peer.config.templates = {kKart};
        return peer;
    }

    NetSession& server = MakePeer("Server", 0);
    uint16_t port = 0;
};

TEST_F(HostilePeerTest, GarbageImpostorsHalfOpenLinksAndJunkLeaveTheRaceOfOthersAlone) {
    NetSession& driver = MakePeer("Driver", port);
    ASSERT_TRUE(driver.StartClient());
    ASSERT_TRUE(RunInRealTimeUntil([&] { return driver.IsConnectedClient(); }, 10));
    SceneObject& kart = Scene::Instantiate(kKart, {});
    server.Spawn(*kart.Get<NetObject>(), driver.LocalClientId());
    std::vector<int> heard;
    server.SetMessageHandler("Lap", [&](ClientId sender, ByteView payload) {
        // The sender is checked as well, so a forged "Lap" from a hostile link cannot make up for
        // one the driver lost.
        if (int lap = 0; sender == driver.LocalClientId() && Decode(payload, lap)) heard.push_back(lap);
    });

    // Links that say hello and then anything at all, links that never say hello, and datagrams that are no link.
    Mutator mutator(EveryKindOfMessage(), kSeed);
    const Bytes hello = EncodeMessage(Hello{.templates = {"Kart"}});
    // Well-formed messages that a client has no right to send. If the call or the variable took
    // effect on the kart, its laps would not be 0 at the end.
    const Bytes impostor = EncodePacket({Call{{1}, 0, Encode(1000)}, Variable{{1}, 0, Encode(1000)},
                                         Spawn{{9}, {0}, "Kart"}, Welcome{}, LoadScene{"Elsewhere"}, Despawn{{1}}});
    std::vector<RawLink> hostile;
    for (int i = 0; i < 12; ++i) {
        const RawLink& raw = hostile.emplace_back(*this, port);
        // Of the twelve links, 0, 3, 6 and 9 stay mute; 1, 4, 7 and 10 send the impostor packet
        // after their hello; the other four send a mutated one.
        if (i % 3 == 0) continue;
        raw.Send(hello);
        raw.Send(i % 3 == 1 ? impostor : mutator.Next());
        for (int junk = 0; junk < 20; ++junk) raw.Send(mutator.Next(), Delivery::Latest);
        // One byte more than a client's packet may hold.
        raw.Send(Bytes(kMaxClientPacket + 1, 0));
    }
    // A plain socket, so these datagrams reach the server's port without belonging to any link.
    const FileDescriptor stray = Sockets::Open(SOCK_DGRAM);
    const sockaddr_in target = Sockets::Address("127.0.0.1", port);
    for (int junk = 0; junk < 500; ++junk) {
        const Bytes datagram = mutator.Next();
        sendto(stray.Get(), datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&target),
               sizeof target);
    }

    for (int lap = 1; lap <= 50; ++lap) {
        driver.SendToServer("Lap", Encode(lap));
        if (lap % 5 == 0) RunFrames();
    }
    ASSERT_TRUE(RunInRealTimeUntil([&] { return std::ranges::all_of(hostile, &RawLink::IsClosed); }, 10));
    ASSERT_TRUE(RunInRealTimeUntil([&] { return heard.size() == 50; }, 10));
    EXPECT_TRUE(driver.IsConnectedClient());
    EXPECT_EQ(server.ConnectedClients(), std::vector{driver.LocalClientId()});
    EXPECT_EQ(kart.Get<Kart>()->laps.Get(), 0);
    EXPECT_TRUE(kart.Get<NetObject>()->IsSpawned());
    // Server and driver share one scene, so the kart exists twice: the original and the driver's
    // copy. A third would come from a forged Spawn.
    EXPECT_EQ(Scene::FindAll<Kart>().size(), 2u);
}

}  // namespace
}  // namespace gravlin
