/*
 * Feeds run results and lifetime totals to the progression manager and checks ranks, unlocks and
 * stored sums. Ranks follow the lifetime total as frames run, while cars unlock from the score of
 * a single run when it is registered.
 */
#include "gameplay/progression/drift_king_progression_manager.h"
#include "gameplay/progression/drift_score_storage.h"
#include "gameplay/progression/star_rating.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"

namespace gravlin {
namespace {

class ProgressionTest : public EngineTest {
protected:
    DriftKingProgressionManager& progression =
        Scene::Create("progression").Add<DriftKingProgressionManager>([](auto& manager) {
            // The scores needed are 0, 1000, 2000 and 9000. The empty name at index 2 brings out
            // the fallback "Vehicle 3", numbered from one.
            manager.vehicleUnlocks = {{0, "Starter", 0, true}, {1, "Bus", 1000}, {2, "", 2000}, {3, "Coach", 9000}};
        });
};

TEST_F(ProgressionTest, ARankIsAnnouncedOnceWhenItsThresholdIsReached) {
    std::vector<std::string> announced;
    progression.OnRankChanged.Subscribe(this, [&](const std::string& rank) { announced.push_back(rank); });
    // 24999.9 is still short and 25000 reaches the rank; 26000 changes nothing. 1e12 goes straight
    // to the top, and the ranks skipped are not announced.
    for (const double total : {24999.9, 25000.0, 26000.0, 1e12}) {
        DriftScoreStorage::SetTotalScore(total);
        RunFrames(2);
    }
    EXPECT_EQ(announced, (std::vector<std::string>{"Street Drifter", "Drift King"}));
    EXPECT_EQ(progression.GetCurrentRankIndex(), 4);
}

TEST_F(ProgressionTest, CarsUnlockAtTheEndOfARunAndWaitToBeAcknowledged) {
    std::vector<int> announced;
    progression.OnVehicleUnlocked.Subscribe(this, [&](int index) { announced.push_back(index); });
    // A lifetime total of 2000 does not unlock the car that needs 1000; the registered run does.
    DriftScoreStorage::AddToTotalScore(2000);
    RunFrames();
    EXPECT_FALSE(progression.IsVehicleUnlocked(1));

    progression.RegisterRunResult(2000);
    // A negative result counts as 0 for the last run and leaves the best at 2000.
    progression.RegisterRunResult(-5);
    EXPECT_EQ(announced, (std::vector{1, 2}));
    EXPECT_EQ(progression.BestRunScore(), 2000);
    EXPECT_EQ(progression.LastRunScore(), 0);
    progression.AcknowledgeVehicle(1);
    EXPECT_EQ(progression.GetUnacknowledgedVehicles(), std::vector{2});
    EXPECT_EQ(progression.GetVehicleName(2), "Vehicle 3");
}

TEST_F(ProgressionTest, ALargeTotalKeepsEveryFramesPoints) {
    DriftScoreStorage::SetTotalScore(50'000'000);
    // Near 50 million neighbouring `float` values are 4 apart, so a sum kept in one would lose
    // each 0.25; here 100 x 0.25 must come out as 25.
    for (int frame = 0; frame < 100; ++frame) DriftScoreStorage::AddToTotalScore(0.25);
    EXPECT_EQ(progression.LifetimeScore(), 50'000'025);
}

TEST_F(ProgressionTest, AStoredTotalThatIsNotFiniteCountsAsAbsent) {
    Preferences::SetFloat(DriftScoreStorage::TotalScoreKey, INFINITY);
    DriftScoreStorage::AddToTotalScore(7);
    EXPECT_EQ(progression.LifetimeScore(), 7);
}

TEST(StarRating, StepsAtTwoFifthsThreeQuartersAndTheTarget) {
    // For a target of 30000 the steps are 12000, 22500 and 30000, each tested one point below and
    // at the mark.
    const std::pair<int, int> cases[] = {{11999, 0}, {12000, 1}, {22499, 1}, {22500, 2}, {29999, 2}, {30000, 3}};
    for (const auto& [score, stars] : cases) EXPECT_EQ(StarRating(score, 30000), stars) << score;
    EXPECT_EQ(StarRating(100, 0), 0);
}

}  // namespace
}  // namespace gravlin
