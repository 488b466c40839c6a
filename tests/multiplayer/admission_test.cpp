/*
 * Checks who gets into a match and how players find its host. The first tests run a real server
 * and clients, looking at whether a client is still listening, which race phase its commands lead
 * to and what the log says. The next ones let this machine be elected host while its ports are
 * taken, or make its broadcast fail. The rest feed plain text to the functions that parse and
 * choose endpoints, read announcements and tidy driver names.
 */
#include "match_test.h"
#include "multiplayer/cars/authoritative_network_vehicle.h"
#include "multiplayer/discovery/host_address_discovery.h"
#include "multiplayer/discovery/host_endpoints.h"
#include "multiplayer/referee/race_messages.h"
#include "multiplayer/session/endpoint.h"
#include "multiplayer/session/host_election_manager.h"
#include "multiplayer/session/local_driver.h"
#include "platform/net/sockets.h"
#include "platform_client/deployment_settings.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

using AdmissionTest = MatchTest;

TEST_F(AdmissionTest, OnlyTheMatchsTokensGetInAndOnlyTheHostTokenCommands) {
    Serve({.joinToken = "party", .hostJoinToken = "leader"});
    EXPECT_FALSE(Join({.joinToken = "guess"}).IsListening());
    // The right token is in these bytes, but the JSON lacks a comma and its closing brace, so a
    // payload that does not parse must be refused as a whole.
    EXPECT_FALSE(Knock(ToBytes(R"({"joinToken":"party" "vehicleIndex")")).IsListening());
    EXPECT_FALSE(Knock({}).IsListening());
    NetSession& member = Join({.joinToken = "party"});
    NetSession& leader = Join({.joinToken = "leader"});

    Say(member, RaceMessages::kRequestRestart);
    EXPECT_EQ(Referee().CurrentPhase(), RacePhase::WaitingForPlayers);
    Say(leader, RaceMessages::kRequestRestart);
    // The leader's restart has already moved the phase to GridCountdown, so a member's request
    // that was obeyed would show as a change away from it.
    Say(member, RaceMessages::kRequestReturnParty);
    EXPECT_EQ(Referee().CurrentPhase(), RacePhase::GridCountdown);
    EXPECT_FALSE(log.Has("party\""));
}

TEST_F(AdmissionTest, AnOpenServerTakesAnybodyAndObeysWhoeverHasBeenThereLongest) {
    Serve();
    NetSession& first = Knock(ToBytes("hello"));
    Join();
    EXPECT_TRUE(AuthoritativeNetworkVehicle::FindOwnedBy(1));
    EXPECT_FALSE(Admission::IsPartyHost(*server, 2));
    first.Shutdown();
    EXPECT_TRUE(Await([&] { return Admission::IsPartyHost(*server, 2); }));

    // Client 1 has left and client 2 still stands on its place, so the number of connected players
    // no longer tells which place is free. The newcomer, client 3, must still be put clear of car
    // 2.
    Join();
    RunFor(1);
    EXPECT_GT(Distance(AuthoritativeNetworkVehicle::FindOwnedBy(2)->Object().Position(),
                       AuthoritativeNetworkVehicle::FindOwnedBy(3)->Object().Position()),
              3);
}

TEST_F(AdmissionTest, AnElectedHostTriesTwoMorePortsAndAnnouncesOnlyOnceItHasOne) {
    // Announcements stay on this machine.
    DeploymentSettings::Current().broadcastAddress = "127.0.0.1";
    // The same id appears as hostPlayerId in the match below, and that makes this machine the host
    // when it is told to connect as a client.
    HostElectionManager::SetLocalPlayerId("p1");
    int base = 0;
    std::vector<FileDescriptor> taken;
    while (taken.size() < 3) {
        taken.clear();
        base = Sockets::FreePort(SOCK_DGRAM);
        try {
            for (int port = base; port < base + 3; ++port) {
                Sockets::Bind(taken.emplace_back(Sockets::Open(SOCK_DGRAM)), "0.0.0.0", port);
            }
        } catch (const std::system_error&) {
            continue;
        }
    }
    const TavrimoMatchInfo match{
        .matchId = "m1", .serverEndpoint = fmt::format("10.0.0.5:{}", base), .hostPlayerId = "p1"};

    // Closing the last socket frees base + 2 while base and base + 1 stay held. The host therefore
    // fails twice and serves on its third try, with one announcement for the port it really got.
    taken.pop_back();
    NetworkManagerSingletonGuard::ConnectAsClient(match);
    NetSession& session = *NetworkManagerSingletonGuard::Instance();
    EXPECT_TRUE(session.IsHost());
    EXPECT_EQ(session.GetTransport()->port, base + 2);
    EXPECT_EQ(log.Count("StartHost() failed on port"), 2);
    // A taken port is no error while another one serves.
    EXPECT_TRUE(log.Has(fmt::format("StartHost() failed on port {}: cannot listen on 0.0.0.0:{}", base, base)));
    EXPECT_EQ(log.Lines(Log::Level::Error), std::vector<std::string>{});
    EXPECT_EQ(log.Count("Announcing host endpoint"), 1);

    // The session reference from above is read again after this, so the guard has to keep the same
    // session object through an abort. With base + 2 taken as well, all three tries fail and the
    // announcement count stays at 1.
    NetworkManagerSingletonGuard::ShutdownForAbort();
    Sockets::Bind(taken.emplace_back(Sockets::Open(SOCK_DGRAM)), "0.0.0.0", base + 2);
    NetworkManagerSingletonGuard::ConnectAsClient(match);
    EXPECT_FALSE(session.IsListening());
    EXPECT_TRUE(log.Has("StartHost() failed on all attempted ports"));
    EXPECT_EQ(log.Count("Announcing host endpoint"), 1);
}

TEST_F(AdmissionTest, AHostThatCannotBroadcastSaysSoOnce) {
    // No datagram may go to port 0, on a local network or without one.
    HostAddressDiscovery& discovery = HostAddressDiscovery::Instance();
    discovery.udpBroadcastPort = 0;
    discovery.AnnounceHost({.matchId = "m1"}, "token", 7777);
    RunFor(5);
    EXPECT_EQ(log.Count("[HostDiscovery] UDP broadcast error: "), 1);
}

TEST(Endpoint, FallsBackToTheUsualPort) {
    // Scheme and path are stripped, and a port that is missing, not a number or above 65535 gives
    // 7777 without spoiling the address.
    const std::pair<const char*, int> cases[] = {{"udp://10.0.0.5:9000/x", 9000},
                                                 {"10.0.0.5:9000", 9000},
                                                 {"10.0.0.5", 7777},
                                                 {"10.0.0.5:abc", 7777},
                                                 {"10.0.0.5:70000", 7777}};
    for (const auto& [text, port] : cases) {
        EXPECT_EQ(ParseEndpoint(text).address, "10.0.0.5") << text;
        EXPECT_EQ(ParseEndpoint(text).port, port) << text;
    }
}

TEST(Endpoint, AHostOnTheSameSubnetIsReachedOnItsLanAddress) {
    struct Case {
        const char* lan;
        const char* server;
        const char* picked;
    };
    // The local address is 192.168.1.5. A LAN endpoint on 192.168.1 wins and comes back as
    // written, scheme and slash included; one on 10.0.0 is passed over for the server's endpoint,
    // and without that the first argument is the last resort.
    const Case cases[] = {{"192.168.1.20:7777", "203.0.113.9:7000", "192.168.1.20:7777"},
                          {"udp://192.168.1.20:7777/", "", "udp://192.168.1.20:7777/"},
                          {"10.0.0.20:7777", "203.0.113.9:7000", "203.0.113.9:7000"},
                          {"10.0.0.20:7777", "", "198.51.100.4:7777"},
                          {"", "203.0.113.9:7000", "203.0.113.9:7000"},
                          {"", "", "198.51.100.4:7777"}};
    for (const auto& [lan, server, picked] : cases)
        EXPECT_EQ(PickBestEndpoint("198.51.100.4:7777", lan, server, "192.168.1.5"), picked) << lan << " " << server;
}

TEST(HostAnnouncement, IsHeardOnlyForItsOwnMatchAndNamesARealAddress) {
    const std::string heard = WriteAnnouncement("m42", "192.168.1.20:7779");
    EXPECT_EQ(heard, "TAVRIMO_HOST_ANNOUNCE_V1|m42|192.168.1.20:7779");
    EXPECT_EQ(ReadAnnouncement(heard, "m42"), "192.168.1.20:7779");
    // One field differs in each: the match id, the version in the prefix, and a fourth field too
    // many.
    for (const char* other :
         {"TAVRIMO_HOST_ANNOUNCE_V1|m41|192.168.1.20:7779", "TAVRIMO_HOST_ANNOUNCE_V2|m42|192.168.1.20:7779",
          "TAVRIMO_HOST_ANNOUNCE_V1|m42|1.2.3.4:1|x"})
        EXPECT_FALSE(ReadAnnouncement(other, "m42")) << other;

    const InterfaceAddress bare[] = {{"127.0.0.1", true, true}, {"169.254.3.4", true, false}};
    EXPECT_EQ(GetBestLocalIp(bare), "127.0.0.1");
    const InterfaceAddress wired[] = {{"10.0.0.9", false, false},
                                      {"169.254.3.4", true, false},
                                      {"192.168.1.33", true, false},
                                      {"10.0.0.4", true, false}};
    EXPECT_EQ(GetBestLocalIp(wired), "192.168.1.33");
}

TEST(DriverName, IsCutBetweenCharactersAndCannotBreakALogLine) {
    // The last character takes two bytes in UTF-8, which makes 62 in all; it goes whole, leaving
    // no stray first byte behind.
    EXPECT_EQ(CleanDriverName(std::string(60, 'a') + "é"), std::string(60, 'a'));
    EXPECT_EQ(CleanDriverName("Ti\nno\xff"), "Tino\uFFFD");
}

}  // namespace
}  // namespace gravlin::TavrimoIntegration::Network
