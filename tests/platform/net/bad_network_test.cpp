#include <gmock/gmock.h>

#include <cstdlib>
#include <numeric>

#include "platform/net/replication/net_session.h"
#include "platform/net/replication/udp_transport.h"
#include "support/engine_test.h"
#include "support/udp_relay.h"

namespace gravlin {
namespace {

using BadNetworkTest = EngineTest;

NetSession& MakePeer(const char* name, uint16_t port) {
    SceneObject& object = Scene::Create(name);
    object.Add<UdpTransport>().port = port;
    return object.Add<NetSession>();
}

TEST_F(BadNetworkTest, ReliableMessagesArriveOnceAndInOrderThroughDelayLossAndDuplicates) {
    NetSession& server = MakePeer("Server", 0);
    ASSERT_TRUE(server.StartServer());
    UdpRelay relay(server.GetTransport()->port, {.delaySeconds = 1, .lossRate = 0.25f, .duplicateRate = 0.25f},
                   std::getenv("RELAY_SEED") ? std::strtoull(std::getenv("RELAY_SEED"), nullptr, 10) : 1);
    NetSession& client = MakePeer("Client", relay.Port());
    // A handshake takes several round trips of two seconds, each of them a quarter likely to be lost. The limits here
    // are far above what the link needs (about 20 s in all), so that a busy machine slows the test without failing it.
    client.Object().Get<UdpTransport>()->limits.connectSeconds = 80;
    ASSERT_TRUE(client.StartClient());
    ASSERT_TRUE(RunInRealTimeUntil([&] { return client.IsConnectedClient(); }, 90));

    constexpr int kCount = 300;
    std::vector<int> toClient, toServer;
    client.SetMessageHandler("Lap", [&](ClientId, ByteView payload) {
        if (int lap = 0; Decode(payload, lap)) toClient.push_back(lap);
    });
    server.SetMessageHandler("Lap", [&](ClientId, ByteView payload) {
        if (int lap = 0; Decode(payload, lap)) toServer.push_back(lap);
    });
    for (int lap = 1; lap <= kCount; ++lap) {
        server.SendToClients("Lap", Encode(lap));
        client.SendToServer("Lap", Encode(lap));
        // A frame's messages share packets; spread them over frames so that many packets are lost and doubled.
        if (lap % 10 == 0) RunFrames();
    }
    ASSERT_TRUE(RunInRealTimeUntil([&] { return toClient.size() >= kCount && toServer.size() >= kCount; }, 150))
        << toClient.size() << " to the client, " << toServer.size() << " to the server; "
        << (client.IsConnectedClient() ? "connected" : client.DisconnectReason()) << "; relay dropped "
        << relay.Counts().dropped << ", doubled " << relay.Counts().duplicated;
    RunInRealTimeUntil([] { return false; }, 2.5);

    std::vector<int> expected(kCount);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(toClient, expected);
    EXPECT_EQ(toServer, expected);
    EXPECT_GT(relay.Counts().dropped, 10u);
    EXPECT_GT(relay.Counts().duplicated, 10u);
    EXPECT_TRUE(client.IsConnectedClient()) << client.DisconnectReason() << (client.WasLinkLost() ? " (lost)" : "");
}

}  // namespace
}  // namespace gravlin
