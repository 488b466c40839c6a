/*
 * Sends malformed and forged data at the game on two levels. The fuzz test mutates valid payloads
 * and passes them straight to the decoders, which may refuse them but must keep what they accept
 * within range. The match test puts a hand-driven link beside a proper driver on a running server,
 * sends forged calls, variables and race messages, then floods it. Throughout, the driver's name,
 * score and connection have to hold. Both tests seed their mutators alike.
 */
#include "match_test.h"
#include "multiplayer/cars/authoritative_network_vehicle.h"
#include "multiplayer/cars/host_anti_cheat.h"
#include "multiplayer/discovery/host_endpoints.h"
#include "multiplayer/referee/race_messages.h"
#include "multiplayer/results/match_result_signer.h"
#include "multiplayer/session/local_driver.h"
#include "platform/core/json.h"
#include "platform/net/replication/protocol.h"
#include "platform/ui/text/utf8.h"
#include "support/fuzz.h"
#include "support/raw_link.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

constexpr uint64_t kSeed = 0x7a11;

// One kind of payload. The corpus holds the examples that mutation starts from. The decode
// function returns whether the bytes were accepted, and itself checks the rules on the accepted
// value, so a breach fails the test from inside it.
struct Decoder {
    const char* what;
    std::vector<Bytes> corpus;
    std::function<bool(ByteView)> decode;
};

/// Each payload that a peer can send, read as the game reads it, with what must hold of whatever it accepts.
std::vector<Decoder> PayloadDecoders() {
    const ClientConnectionPayload joining{"token", 3, "Workhorse", 2, "Tino", 90, "midnight", "Midnight Spin"};
    SignedMatchReceipt receipt{.matchId = "m1", .totalPlayers = 2, .signature = "c2ln"};
    receipt.placements = {{.clientId = 1, .playerId = "Tino", .finalPlacement = 1, .checkpointSplits = {3, 4}},
                          {.clientId = 2, .playerId = "Rudo", .isDNF = true}};
    return {
        {"connection payload", {joining.Write()},
         [](ByteView bytes) {
             const auto read = ClientConnectionPayload::Read(bytes);
             // Both the result and the value within it have to be true before the bytes count as
             // accepted.
             return read && *read;
         }},
        {"results text", {RaceMessages::EncodeResults("P1 Tino 😀 9000"), RaceMessages::EncodeResults("")},
         [](ByteView bytes) {
             const auto text = RaceMessages::DecodeResults(bytes);
             if (!text) return false;
             // Going to characters and back must give the same text, so accepted bytes that the
             // decoder has to replace or drop fail here.
             EXPECT_EQ(EncodeUtf8(DecodeUtf8(*text)), *text);
             return true;
         }},
        {"input intent", {Encode(VehicleInputIntent{7, 1, 0.5f, 1, 0, true})},
         [](ByteView bytes) {
             VehicleInputIntent intent;
             if (!Decode(bytes, intent)) return false;
             // The validator is static and each input comes as client 1, so without the reset an
             // earlier input could decide how this one is judged.
             HostAntiCheat::Reset();
             // Refusal by the validator is a proper outcome and still counts as accepted below,
             // since the return value speaks only of decoding. What passes must be in range, and a
             // NaN fails these comparisons too.
             if (HostAntiCheat::ValidateAndSanitize(1, intent)) {
                 EXPECT_LE(std::abs(intent.Steer), 1);
                 EXPECT_LE(std::abs(intent.Throttle), 1);
                 EXPECT_TRUE(intent.Brake >= 0 && intent.Brake <= 1);
             }
             return true;
         }},
        {"snapshot", {Encode(VehicleStateSnapshot{.ServerTick = 5, .Rotation = Yaw(30), .IsDrifting = true})},
         [](ByteView bytes) {
             VehicleStateSnapshot snapshot;
             return Decode(bytes, snapshot);
         }},
        {"score report", {Encode(ClientId{1}, 900.0f, 1200.0f), Encode(900.0f, 1200.0f, 2.5f)},
         [](ByteView bytes) {
             ClientId client = 0;
             float score = 0, best = 0;
             return Decode(bytes, client, score, best);
         }},
        {"driver name", {Encode(std::string("Tino")), Encode(std::string(200, 'x'))},
         [](ByteView bytes) {
             std::string name;
             if (!Decode(bytes, name)) return false;
             // The limit is in bytes, not characters. The second example, 200 letters long, starts
             // well over it.
             EXPECT_LE(CleanDriverName(name).size(), 61u);
             return true;
         }},
        {"host announcement", {ToBytes(WriteAnnouncement("m1", "10.0.0.2:7777"))},
         [](ByteView bytes) { return ReadAnnouncement(AsText(bytes), "m1").has_value(); }},
        {"receipt", {ToBytes(ToJson(receipt))},
         [](ByteView bytes) { return bool(FromJson<SignedMatchReceipt>(AsText(bytes))); }},
    };
}

TEST(PayloadFuzz, EveryPayloadDecoderTakesAnyBytesAndKeepsWhatItAcceptsInRange) {
    for (Decoder& decoder : PayloadDecoders()) {
        Mutator mutator(decoder.corpus, kSeed);
        const int inputs = FuzzInputs(20'000);
        const int accepted = Fuzz(mutator, inputs, [&](const Bytes& input) { return decoder.decode(input); });
        fmt::print("{}: {} inputs, {} accepted\n", decoder.what, inputs, accepted);
        // With nothing accepted, the range checks above would never have run; with everything
        // accepted, the decoder would have refused nothing. Either way the run would prove little,
        // so both ends are ruled out.
        EXPECT_GT(accepted, 0) << decoder.what;
        EXPECT_LT(accepted, inputs) << decoder.what;
    }
}

using HostilePeerTest = MatchTest;

TEST_F(HostilePeerTest, ACheatCannotTouchAnotherCarSpeakForTheServerOrDrownTheRace) {
    Serve();
    NetSession& driver = Join({.playerName = "Tino"});
    ASSERT_TRUE(Referee().StartGridCountdown());
    // This link sends whatever bytes the test gives it, with no session of its own to hold back
    // calls that a proper client would not make.
    RawLink cheat(*this, server->GetTransport()->port);
    cheat.Send(protocol::EncodeMessage(protocol::Hello{.payload = ClientConnectionPayload{.playerName = "M"}.Write()}));
    ASSERT_TRUE(Await([&] { return server->ConnectedClients().size() == 2; }));
    // The driver joined first, so once the server counts two clients the last in the list is the
    // cheat. Taken before the wait, it would be the driver.
    const ClientId cheatId = server->ConnectedClients().back();
    AuthoritativeNetworkVehicle& driverCar = *AuthoritativeNetworkVehicle::FindOwnedBy(driver.LocalClientId());

    // The driver's car is object 1. Calls for it, and every race message with anything at all in it.
    Mutator mutator({Encode(1e9f, 1e9f, 5.0f), Encode(std::string("Mallory")), Encode(ClientId{1}, 1e9f, 1e9f),
                     Encode(int32_t{3}), RaceMessages::EncodeResults("I won")},
                    kSeed);
    const char* names[] = {RaceMessages::kCountdown,  RaceMessages::kPhase,       RaceMessages::kResults,
                           RaceMessages::kReturnParty, RaceMessages::kDriftScore, RaceMessages::kTimerExpired,
                           RaceMessages::kStartedRace, RaceMessages::kRequestRestart};
    // Each round is one packet of 16 messages: a call and a variable for each index from 0 to 3,
    // then one message under each of the eight names. Forty rounds make 640 messages, each with
    // fresh mutated contents.
    for (int round = 0; round < 40; ++round) {
        Bytes packet;
        for (uint8_t call = 0; call < 4; ++call)
            for (const Bytes& message : {protocol::EncodeMessage(protocol::Call{{1}, call, mutator.Next()}),
                                         protocol::EncodeMessage(protocol::Variable{{1}, call, mutator.Next()})})
                packet.insert(packet.end(), message.begin(), message.end());
        for (const char* name : names) {
            const Bytes message = protocol::EncodeMessage(protocol::Named{name, mutator.Next()});
            packet.insert(packet.end(), message.begin(), message.end());
        }
        cheat.Send(packet);
    }
    // The driver reports after the forgeries, so this also shows that the server still listens to
    // them. The corpus holds a score of 1e9 in the name of client 1, which must not be what the
    // referee keeps.
    Say(driver, RaceMessages::kDriftScore, Encode(driver.LocalClientId(), 420.0f, 500.0f));
    EXPECT_EQ(driverCar.DriverName(), "Tino");
    // The car's own score stays 0: the forged variables did not reach it, and the driver's report
    // shows up with the referee instead.
    EXPECT_EQ(driverCar.DriftScore(), 0);
    EXPECT_EQ(Referee().PlayerStates().at(driver.LocalClientId()).driftScore, 420);
    EXPECT_NE(Referee().CurrentPhase(), RacePhase::Finished);
    // The cheat's messages under the drift score name gained it nothing for itself either.
    EXPECT_EQ(Referee().PlayerStates().at(cheatId).driftScore, 0);

    // Then a flood of controls for its own car, which is object 2.
    const Bytes intent = protocol::EncodeMessage(protocol::Call{{2}, 0, Encode(VehicleInputIntent{1, 0, 1, 1})});
    Bytes flood;
    while (flood.size() + intent.size() < protocol::kMaxClientPacket) flood.insert(flood.end(), intent.begin(), intent.end());
    for (int burst = 0; burst < 20; ++burst) cheat.Send(flood);
    ASSERT_TRUE(Await([&] { return cheat.IsClosed(); }));
    // The reason may not reach the log, so the server no longer knowing the client is proof
    // enough.
    EXPECT_TRUE(log.Has("Too many messages.") || !server->IsConnected(cheatId));
    EXPECT_TRUE(driver.IsConnectedClient());
    // A score other than the earlier 420 shows that this report arrived after the flood, and not
    // that an old value was left standing.
    Say(driver, RaceMessages::kDriftScore, Encode(driver.LocalClientId(), 430.0f, 500.0f));
    EXPECT_EQ(Referee().PlayerStates().at(driver.LocalClientId()).driftScore, 430);
}

}  // namespace
}  // namespace gravlin::TavrimoIntegration::Network
