/*
 * Runs a host and its clients in one process, each a scene object with its own transport and
 * session, talking through real UDP sockets. The fixture starts the host first, and Join, SpawnFor
 * and KartOn then bring in clients, give them a kart and find their copy of it. Where a test needs
 * a peer that breaks the rules, it uses a bare transport and writes the protocol messages itself.
 * Replies take real time, so results from another peer are awaited. Client ids are written out as
 * numbers: the host is 0, and later clients count up from 1 in order of joining.
 */
#include "platform/net/replication/net_session.h"

#include <gmock/gmock.h>

#include "platform/net/replication/net_object.h"
#include "platform/net/replication/protocol.h"
#include "platform/net/replication/udp_transport.h"
#include "platform/scene/scenes.h"
#include "kart.h"
#include "support/engine_test.h"

namespace gravlin {
namespace {

using testing::ElementsAre;

class NetSessionTest : public EngineTest {
protected:
    NetSession& MakePeer() {
        SceneObject& object = Scene::Create("Peer");
        // Loading a scene must not take the sessions with it, since one of the tests does so while
        // they are connected.
        object.KeepAcrossScenes();
        object.Add<UdpTransport>().port = port;
        NetSession& peer = object.Add<NetSession>();
        peer.config.templates = {kKart};
        return peer;
    }

    void SetUp() override {
        ASSERT_TRUE(server.StartHost());
        port = server.GetTransport()->port;
    }

    bool Await(const std::function<bool()>& condition) { return RunInRealTimeUntil(condition, 10); }

    // Returns only once the client is connected, so successive calls give ids in a known order.
    NetSession& Join() {
        NetSession& client = MakePeer();
        EXPECT_TRUE(client.StartClient());
        EXPECT_TRUE(Await([&] { return client.IsConnectedClient(); }));
        return client;
    }

    // Returns the server's own instance; the owner's copy is a different object, reached through
    // KartOn.
    Kart& SpawnFor(const NetSession& owner) {
        SceneObject& object = Scene::Instantiate(kKart, {{1, 2, 3}, {}});
        server.Spawn(*object.Get<NetObject>(), owner.LocalClientId());
        return *object.Get<Kart>();
    }

    // Takes the first spawned object, so it suits tests that spawn just one.
    Kart& KartOn(NetSession& peer) {
        EXPECT_TRUE(Await([&] { return !peer.SpawnedObjects().empty(); }));
        return *peer.SpawnedObjects().at(0)->Object().Get<Kart>();
    }

    /// A bare link to the server, on which a test can say anything.
    std::pair<Transport*, LinkId> OpenRawLink() {
        Transport& raw = Scene::CreateWith<UdpTransport>("Raw");
        raw.port = port;
        EXPECT_TRUE(raw.Connect());
        std::optional<LinkEvent> opened;
        EXPECT_TRUE(Await([&] { return (opened = raw.Poll()).has_value(); }));
        // If no event arrived in time, value() throws and ends the test here.
        return {&raw, opened.value().link};
    }

    bool AwaitClosing(Transport& raw) {
        // An empty poll is replaced by a default event, which must not be of kind Closed or the
        // wait would end at once. Other events are dropped.
        return Await([&] { return raw.Poll().value_or(LinkEvent{}).kind == LinkEvent::Kind::Closed; });
    }

    // Must be declared before server: MakePeer reads port while server is being initialised, and
    // needs the 0 to be there already. Peers made after SetUp get the host's real port.
    uint16_t port = 0;
    NetSession& server = MakePeer();
};

TEST_F(NetSessionTest, EveryPeerKnowsEveryClient) {
    NetSession& first = Join();
    std::vector<ClientId> left;
    first.OnClientDisconnected.Subscribe(this, [&](ClientId client) { left.push_back(client); });
    NetSession& second = Join();
    // The second client may know it is connected before the first has heard of it.
    ASSERT_TRUE(Await([&] { return first.IsConnected(2); }));
    for (NetSession* peer : {&server, &first, &second}) EXPECT_THAT(peer->ConnectedClients(), ElementsAre(0, 1, 2));

    second.Shutdown();
    ASSERT_TRUE(Await([&] { return !left.empty(); }));
    EXPECT_FALSE(server.WasLinkLost());
    server.Shutdown("Bedtime.");
    ASSERT_TRUE(Await([&] { return !first.IsListening(); }));
    // The server's own departure is reported as well, under its client id, after that of client 2.
    EXPECT_THAT(left, ElementsAre(2, kServerClientId));
    EXPECT_EQ(first.DisconnectReason(), "Bedtime.");
}

TEST_F(NetSessionTest, ApprovalSeesThePayloadAndItsRefusalReachesTheClient) {
    server.config.requiresApproval = true;
    server.OnApproval.Subscribe(this, [](const ConnectionRequest& request, ConnectionAnswer& answer) {
        answer = {AsText(request.payload) == "friend", "Not you."};
    });
    NetSession& stranger = MakePeer();
    NetSession& guest = MakePeer();
    guest.config.connectionPayload = ToBytes("friend");
    ASSERT_TRUE(stranger.StartClient() && guest.StartClient());
    ASSERT_TRUE(Await([&] { return !stranger.IsListening() && guest.IsConnectedClient(); }));
    EXPECT_EQ(stranger.DisconnectReason(), "Not you.");
    // The host itself and the guest.
    EXPECT_EQ(server.ConnectedClients().size(), 2u);
}

TEST_F(NetSessionTest, ObjectsVariablesAndCallsReachEveryPeerAndLateJoiners) {
    NetSession& owner = Join();
    const Ref<Kart> original = SpawnFor(owner);
    Kart& own = KartOn(owner);
    EXPECT_TRUE(own.IsOwner());
    EXPECT_EQ(own.Object().Position(), Vec3(1, 2, 3));
    own.AddLaps(3);
    // The call runs on the server, which sets laps to 0 + 3, and the new value then travels back
    // to the owner's copy.
    ASSERT_TRUE(Await([&] { return own.laps.Get() == 3; }));

    const Ref<Kart> watched = KartOn(Join());
    // The value was already there when OnSpawn ran, so a late joiner never starts from the default
    // of 0.
    EXPECT_EQ(watched->lapsAtSpawn, 3);
    own.horn.Set(0.5f);
    EXPECT_TRUE(Await([&] { return watched->horn.Get() == 0.5f; }));

    original->Object().Destroy();
    EXPECT_TRUE(Await([&] { return !watched; }));
}

TEST_F(NetSessionTest, OnlyTheOwnerCallsAndOnlyTheWriterWrites) {
    NetSession& owner = Join();
    Kart& original = SpawnFor(owner);
    // The kart belongs to client 1, and the call comes from client 2, so the server must refuse
    // it.
    KartOn(Join()).AddLaps(100);
    ASSERT_TRUE(Await([&] { return log.Has("ClientId=2 may not send"); }));

    auto [raw, link] = OpenRawLink();
    raw->Send(link, protocol::EncodeMessage(protocol::Hello{.templates = {"Kart"}}), Delivery::Reliable);
    raw->Send(link, protocol::EncodeMessage(protocol::Variable{{1}, 1, Encode(1.0f)}), Delivery::Reliable);
    raw->Send(link, protocol::EncodeMessage(protocol::Despawn{{1}}), Delivery::Reliable);
    // Goodbye goes last on the same reliable link, so once the link closes the server has dealt
    // with the messages before it. Without it the checks below could pass merely by being early.
    raw->Send(link, protocol::EncodeMessage(protocol::Goodbye{}), Delivery::Reliable);
    ASSERT_TRUE(AwaitClosing(*raw));
    KartOn(owner).laps.Set(7);

    EXPECT_TRUE(original.IsSpawned());
    EXPECT_EQ(original.laps.Get(), 0);
    EXPECT_EQ(original.horn.Get(), 0);
    EXPECT_EQ(KartOn(owner).laps.Get(), 0);
}

TEST_F(NetSessionTest, LongMessagesArriveWholeEvenWhenTheSenderShutsDownAtOnce) {
    NetSession& client = Join();
    Bytes received;
    client.SetMessageHandler("Results", [&](ClientId, ByteView payload) {
        received.assign(payload.begin(), payload.end());
        client.Shutdown();
    });
    Bytes sent(100'000);
    // The pattern repeats every 251 bytes, so pieces joined in the wrong order would show up in
    // the comparison.
    for (size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<uint8_t>(i % 251);
    server.SendToClients("Results", sent);
    server.Shutdown();
    ASSERT_TRUE(Await([&] { return !client.IsListening(); }));
    EXPECT_EQ(received, sent);
}

TEST_F(NetSessionTest, AClientThatLostItsLinkGetsItsIdAndObjectBackButAnImpostorDoesNot) {
    NetSession& client = Join();
    Kart& original = SpawnFor(client);
    KartOn(client);
    // The links are cut before Shutdown so that no farewell gets out. The server then sees a lost
    // link, not a departure, and keeps the kart for its owner.
    client.GetTransport()->CloseAll();
    client.Shutdown();
    ASSERT_TRUE(Await([&] { return !server.IsConnected(1); }));
    EXPECT_TRUE(server.WasLinkLost());
    EXPECT_TRUE(original.IsSpawned());

    auto [raw, link] = OpenRawLink();
    // Claims client id 1 with a made-up secret, and is let in only as a new client, with id 2.
    raw->Send(link, protocol::EncodeMessage(protocol::Hello{.templates = {"Kart"}, .ticket = {{1}, {5, 5}}}),
              Delivery::Reliable);
    raw->Flush();
    ASSERT_TRUE(Await([&] { return server.IsConnected(2); }));

    ASSERT_TRUE(client.Reconnect());
    EXPECT_TRUE(KartOn(client).IsOwner());
    EXPECT_EQ(client.LocalClientId(), 1u);
}

TEST_F(NetSessionTest, RolesCanBeSwappedOnTheSamePort) {
    NetSession& client = Join();
    // The host still holds this port.
    EXPECT_FALSE(MakePeer().StartServer());
    server.Shutdown();
    ASSERT_TRUE(Await([&] { return !client.IsListening(); }));
    // StartHost is inside the wait, so it is tried again until it succeeds.
    ASSERT_TRUE(Await([&] { return client.StartHost(); }));
    ASSERT_TRUE(server.StartClient());
    EXPECT_TRUE(Await([&] { return server.IsConnectedClient(); }));
    EXPECT_THAT(client.ConnectedClients(), ElementsAre(0, 1));
}

TEST_F(NetSessionTest, MuteGarbledAndFloodingPeersAreShownOut) {
    server.config.limits = {.helloSeconds = 0.2f, .messagesPerSecond = 10, .messageBurst = 50};
    EXPECT_TRUE(AwaitClosing(*OpenRawLink().first));

    // Far longer than the ten seconds of Await, so the next link can only be closed for its
    // garbage and not for a late hello.
    server.config.limits.helloSeconds = 60;
    auto [raw, link] = OpenRawLink();
    raw->Send(link, Bytes(40, 0xee), Delivery::Reliable);
    EXPECT_TRUE(AwaitClosing(*raw));

    NetSession& flooder = Join();
    // All sent without a frame between them: 100 messages against a burst of 50 and a refill of 10
    // a second.
    for (int i = 0; i < 100; ++i) flooder.SendToServer("Spam");
    ASSERT_TRUE(Await([&] { return !flooder.IsListening(); }));
    EXPECT_EQ(flooder.DisconnectReason(), "Too many messages.");
}

TEST_F(NetSessionTest, ASilentPeerIsLost) {
    server.Shutdown();
    server.Object().Get<UdpTransport>()->limits.silenceSeconds = 0.5f;
    ASSERT_TRUE(server.StartServer());
    auto [raw, link] = OpenRawLink();
    raw->Send(link, protocol::EncodeMessage(protocol::Hello{.templates = {"Kart"}}), Delivery::Reliable);
    // Nothing uses raw after this, so the link goes quiet and the server has to notice within its
    // shortened limit.
    raw->Flush();
    ASSERT_TRUE(Await([&] { return server.IsConnected(1); }));
    EXPECT_TRUE(Await([&] { return !server.IsConnected(1); }));
    EXPECT_TRUE(server.WasLinkLost());
}

TEST_F(NetSessionTest, SceneLoadsPassTheGuardOfEachPeer) {
    Scenes::Register({"Track", [] {}});
    NetSession& client = Join();
    std::vector<std::string> asked;
    // Notes the name and then refuses, by way of the comma operator. "Menu" must not turn up here,
    // because the server's own guard stops it first.
    client.sceneGuard = [&](const std::string& scene) { return asked.push_back(scene), false; };
    server.sceneGuard = [](const std::string& scene) { return scene == "Track"; };
    EXPECT_FALSE(server.LoadScene("Menu"));
    EXPECT_TRUE(server.LoadScene("Track"));
    ASSERT_TRUE(Await([&] { return !asked.empty(); }));
    EXPECT_THAT(asked, ElementsAre("Track"));
    EXPECT_EQ(Scenes::ActiveName(), "Track");
}

}  // namespace
}  // namespace gravlin
