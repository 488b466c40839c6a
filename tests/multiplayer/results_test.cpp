#include "multiplayer/results/match_result_signer.h"
#include "multiplayer/results/match_result_submitter.h"
#include "multiplayer/results/signing_key.h"
#include "multiplayer/screens/multiplayer_results_screen_ui.h"
#include "platform/core/json.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform_client/deployment_settings.h"
#include "support/engine_test.h"
#include "support/hands.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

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
    EXPECT_TRUE(MatchResultSigner::Verify(*FromJson<SignedMatchReceipt>(MatchResultSigner::ToJson(receipt)), "key"));
    EXPECT_FALSE(MatchResultSigner::Verify(receipt, "other key"));
    receipt.placements[1].isDNF = false;
    EXPECT_FALSE(MatchResultSigner::Verify(receipt, "key"));
}

using ResultsTest = EngineTest;

TEST_F(ResultsTest, TheKeyComesFromTheEnvironmentTheSettingsOrTheDataFolder) {
    unsetenv("RACE_RESULT_HMAC_SECRET");
    const std::string own = ResultSigningKey();
    EXPECT_EQ(ResultSigningKey(), own);
    EXPECT_EQ(log.Count("No signing key is configured"), 1);
    Restart();
    EXPECT_EQ(ResultSigningKey(), own);
    EXPECT_FALSE(log.Has(own));

    DeploymentSettings::Current().resultSigningKey = "configured";
    EXPECT_EQ(ResultSigningKey(), "configured");
    setenv("RACE_RESULT_HMAC_SECRET", "given", 1);
    EXPECT_EQ(ResultSigningKey(), "given");
    unsetenv("RACE_RESULT_HMAC_SECRET");
}

TEST_F(ResultsTest, ASubmissionThatKeepsFailingWaitsLongerEachTimeAndGivesUp) {
    auto& submitter = Scene::CreateWith<MatchResultSubmitter>("Submitter");
    submitter.matchId = "m1";
    submitter.SubmitSignedReceipt("{}");
    EXPECT_TRUE(log.Has("No server token configured."));

    submitter.serverToken = "token";
    submitter.retryDelaySeconds = 0.2f;
    submitter.SubmitSignedReceipt("{}");
    ASSERT_TRUE(RunInRealTimeUntil([&] { return submitter.HasFatalError(); }, 20));
    EXPECT_EQ(log.Count("[MatchResultSubmitter] Attempt"), 3);
    EXPECT_GE(Time::Now(), 0.6);
    EXPECT_EQ(submitter.PendingSubmissions(), 0);
}

TEST_F(ResultsTest, TheScreenShowsTheReceiptWithNamesAsPlainText) {
    auto& screen = Scene::CreateWith<UI::MultiplayerResultsScreenUI>("Results");
    screen.HandleSignedReceiptReceived(MatchResultSigner::ToJson(MatchResultSigner::Sign(kResult, "key", "srv")));
    RunFor(1);
    for (const char* text : {"<b>A\"\\B [YOU]", "22,500 PTS", "DNF", "★★☆", "1st PLACE", "RETURN TO MAIN MENU"})
        EXPECT_TRUE(Hands::Sees(text)) << text;

    screen.HandleSignedReceiptReceived("MATCH_CONCLUDED");
    RunFrames();
    EXPECT_TRUE(Hands::Sees("SESSION COMPLETED"));
}

}  // namespace
}  // namespace gravlin::TavrimoIntegration::Network
