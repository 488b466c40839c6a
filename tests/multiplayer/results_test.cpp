/*
 * Follows a race result from its signing to its storage and display. One shared result is turned
 * into a signed receipt, and that receipt's JSON text is what both the submitter and the results
 * screen take in. The signing key has several sources of different rank, so tests that depend on
 * the key first unset the environment variable that outranks the rest. The longest test joins all
 * the parts: launching a room yields the match id and token for the submitter, and a refusal or
 * success there must show on the screen some frames later.
 */
#include "multiplayer/results/match_result_signer.h"
#include "multiplayer/results/match_result_submitter.h"
#include "multiplayer/results/signing_key.h"
#include "multiplayer/screens/multiplayer_results_screen_ui.h"
#include "platform/core/json.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/storage/files.h"
#include "platform_client/deployment_settings.h"
#include "platform_client/rooms/tavrimo_race_room_api_client.h"
#include "support/engine_test.h"
#include "support/hands.h"
#include "support/local_services.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

// Built from edge cases. The first name holds markup, a quote, a backslash, a newline and a tab,
// and its driver has no best lap. The second driver did not finish and leaves most fields at their
// defaults.
const ResultData kResult{"m1",
                         1700000000,
                         {{.clientId = 0,
                           .playerId = "<b>A\"\\\n\tB",
                           .finalPlacement = 1,
                           .driftScore = 22500.9f,
                           .lapsCompleted = 1,
                           .totalLaps = 1,
                           .finishTimeSeconds = 60.5f,
                           .checkpointSplits = {1.5f, 2}},
                          {.clientId = 7,
                           .playerId = "Rudo",
                           .finalPlacement = 2,
                           .bestLapSeconds = 3,
                           .isDNF = true,
                           .dnfReason = "Gone"}}};

TEST(MatchResultSigner, SignsTheCanonicalText) {
    SignedMatchReceipt receipt = MatchResultSigner::Sign(kResult, "key", "srv");
    // Pinned to the byte: field order, two decimals for scores, six for seconds, null for a
    // missing best lap. The player counts are derived from the placements. In the name, the quote,
    // backslash and newline are escaped while the tab stands as itself, hence its separate
    // ordinary literal.
    EXPECT_EQ(MatchResultSigner::CanonicalText(receipt),
              R"({"matchId":"m1","serverId":"srv","timestampUtc":1700000000,"totalPlayers":2,"finishedPlayers":1,)"
              R"("dnfPlayers":1,"placements":[{"clientId":0,"playerId":"<b>A\"\\\n)"
              "\t"
              R"(B","finalPlacement":1,)"
              R"("driftScore":22500.90,"bestDriftScore":0.00,"lapsCompleted":1,"totalLaps":1,)"
              R"("finishTimeSeconds":60.500000,"bestLapSeconds":null,"checkpointSplits":[1.500000,2.000000],)"
              R"("isDNF":false,"dnfReason":""},{"clientId":7,"playerId":"Rudo","finalPlacement":2,"driftScore":0.00,)"
              R"("bestDriftScore":0.00,"lapsCompleted":0,"totalLaps":0,"finishTimeSeconds":0.000000,)"
              R"("bestLapSeconds":3.000000,"checkpointSplits":[],"isDNF":true,"dnfReason":"Gone"}]})");
    EXPECT_EQ(receipt.publicKeyFingerprint, "2c70e12b7a0646f9");
    // Goes through JSON and back first, so nothing the signature depends on may be lost or rounded
    // on the way.
    EXPECT_TRUE(MatchResultSigner::Verify(*FromJson<SignedMatchReceipt>(MatchResultSigner::ToJson(receipt)), "key"));
    EXPECT_FALSE(MatchResultSigner::Verify(receipt, "other key"));
    // One flag changed after signing must spoil the signature even under the right key.
    receipt.placements[1].isDNF = false;
    EXPECT_FALSE(MatchResultSigner::Verify(receipt, "key"));
}

using ResultsTest = EngineTest;

TEST_F(ResultsTest, TheKeyComesFromTheEnvironmentTheSettingsOrTheDataFolder) {
    // An installation whose settings hold no key, as one may write them over the built-in one.
    unsetenv("RACE_RESULT_HMAC_SECRET");
    DeploymentSettings::Current().resultSigningKey.clear();
    // With both other sources empty, the installation falls back on a key of its own. The second
    // call must return the same key without logging again.
    const std::string own = ResultSigningKey();
    EXPECT_EQ(ResultSigningKey(), own);
    EXPECT_EQ(log.Count("No signing key is configured"), 1);
    Restart();
    // Cleared again after the restart, since a key in the settings would win over the stored one.
    DeploymentSettings::Current().resultSigningKey.clear();
    EXPECT_EQ(ResultSigningKey(), own);
    EXPECT_FALSE(log.Has(own));

    DeploymentSettings::Current().resultSigningKey = "configured";
    EXPECT_EQ(ResultSigningKey(), "configured");
    // The settings still say "configured" here, so this shows that the environment outranks them.
    setenv("RACE_RESULT_HMAC_SECRET", "given", 1);
    EXPECT_EQ(ResultSigningKey(), "given");
    // The environment belongs to the whole process, so a value left here would reach later tests.
    unsetenv("RACE_RESULT_HMAC_SECRET");
}

TEST_F(ResultsTest, ASubmissionThatKeepsFailingWaitsLongerEachTimeAndGivesUp) {
    auto& submitter = Scene::CreateWith<MatchResultSubmitter>("Submitter");
    submitter.matchId = "m1";
    // Without a token nothing is tried: the three attempts counted below all belong to the second
    // submission.
    submitter.SubmitSignedReceipt("{}");
    EXPECT_TRUE(log.Has("No server token configured."));

    submitter.serverToken = "token";
    submitter.retryDelaySeconds = 0.2f;
    submitter.SubmitSignedReceipt("{}");
    ASSERT_TRUE(RunInRealTimeUntil([&] { return submitter.HasFatalError(); }, 20));
    EXPECT_EQ(log.Count("[MatchResultSubmitter] Attempt"), 3);
    // Three attempts have two waits between them. Two equal waits of 0.2 s would come to only 0.4
    // s, while 0.2 s and then 0.4 s make the 0.6 s.
    EXPECT_GE(Time::Now(), 0.6);
    EXPECT_EQ(submitter.PendingSubmissions(), 0);
}

TEST_F(ResultsTest, AHostsResultIsKeptByTheLocalServicesOutOfTheBoxAndARefusalIsShownWithItsReason) {
    unsetenv("RACE_RESULT_HMAC_SECRET");
    LocalServices services;
    // A room of one, launched for a player host, as its owner's lobby does it.
    TavrimoRaceRoomApiClient platform("p1", services.AccessTokenFor("Tino"));
    const SharedRoomSnapshot room =
        platform.CreateRoom("p1", "Tino", {.eventId = "e1", .trackId = "t1", .rulesVersion = "v1", .maxPlayers = 2});
    const TavrimoMatchInfo match = platform.LaunchRoom(room->roomId, "p1", room->revision, "p2p").match;

    auto& screen = Scene::CreateWith<UI::MultiplayerResultsScreenUI>("Results");
    auto& submitter = Scene::CreateWith<MatchResultSubmitter>("Submitter");
    submitter.matchId = match.matchId;
    // The token handed out at the launch is what lets the host submit for this match.
    submitter.serverToken = match.joinToken;
    submitter.retryDelaySeconds = 0.1f;
    RunFrames();
    // Signs the same result with the given key and hands one text to both sides. It returns once
    // nothing is pending and the screen has had frames to take up the outcome.
    const auto submit = [&](const std::string& key) {
        const std::string receipt = MatchResultSigner::ToJson(MatchResultSigner::Sign(kResult, key, "srv"));
        screen.HandleSignedReceiptReceived(receipt);
        submitter.SubmitSignedReceipt(receipt);
        EXPECT_TRUE(RunInRealTimeUntil([&] { return submitter.PendingSubmissions() == 0; }, 20));
        RunFrames();
    };

    const std::string refusal = "[BAD_SIGNATURE] The receipt is not signed with a key that the platform knows.";
    submit("a key of this installation's own");
    EXPECT_TRUE(submitter.HasFatalError());
    // A refusal counts as a failed attempt like any other, so the same reason is logged three
    // times.
    EXPECT_EQ(log.Count("failed: " + refusal), 3);
    EXPECT_TRUE(Hands::Sees("THE SERVICES DID NOT KEEP THIS RESULT: " + refusal));

    // A later success must clear both the submitter's error and the notice on the screen.
    submit(ResultSigningKey());
    EXPECT_FALSE(submitter.HasFatalError());
    EXPECT_FALSE(Hands::Sees("THE SERVICES DID NOT KEEP THIS RESULT"));
    // The file name joins the launched match's id, not the "m1" inside the receipt, with the
    // timestamp of the result.
    EXPECT_TRUE(
        Files::Exists(LocalServices::Folder() / "receipts" / fmt::format("{}-{}.json", match.matchId, 1700000000)));
}

TEST_F(ResultsTest, TheScreenShowsTheReceiptWithNamesAsPlainText) {
    auto& screen = Scene::CreateWith<UI::MultiplayerResultsScreenUI>("Results");
    screen.HandleSignedReceiptReceived(MatchResultSigner::ToJson(MatchResultSigner::Sign(kResult, "key", "srv")));
    RunFor(1);
    // The markup shows as typed, while the newline and tab are gone from the name. The score of
    // 22500.9 is cut to 22,500, not rounded up.
    for (const char* text : {"<b>A\"\\B [YOU]", "22,500 PTS", "DNF", "★★☆", "1st PLACE", "RETURN TO MAIN MENU"})
        EXPECT_TRUE(Hands::Sees(text)) << text;

    // Text that is no receipt must still bring up a closing screen.
    screen.HandleSignedReceiptReceived("MATCH_CONCLUDED");
    RunFrames();
    EXPECT_TRUE(Hands::Sees("SESSION COMPLETED"));
}

}  // namespace
}  // namespace gravlin::TavrimoIntegration::Network
