/*
 * Plays timed drift runs in a small scene and checks what they pay, when they end and what they
 * leave in storage. The scene is registered with a builder, so every load makes a new scorer and
 * two new cars, while the run manager is made once and goes on across loads, its final scores
 * landing in results. Tests set drift state or raise events on the cars, advance the frames, then
 * read scorer, run and stored totals. The last test covers story lines on screen instead.
 */
#include <sys/wait.h>

#include <csignal>

#include "game_state/preference_keys.h"
#include "gameplay/narration/story_narrator.h"
#include "gameplay/posed_car.h"
#include "gameplay/run/run_end_screen_ui.h"
#include "gameplay/run/time_attack_manager.h"
#include "gameplay/scoring/drift_score_manager.h"
#include "platform/scene/scene.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"
#include "platform/ui/label.h"
#include "support/engine_test.h"
#include "vehicles/driving/vehicle_controller.h"

namespace gravlin {
namespace {

Label& NewLabel() {
    return Scene::CreateWith<Label>("label");
}

class TimedRunTest : public EngineTest {
protected:
    void SetUp() override {
        Scenes::Register({"pitch", [this] {
                              scorer = Scene::CreateWith<DriftScoreManager>("scorer");
                              scorer->notificationText = NewLabel();
                              scorer->notificationPanel = scorer->notificationText->Object();
                              scorer->HandleVehicleSpawned(one = PosedCar());
                              scorer->HandleVehicleSpawnedP2(two = PosedCar());
                          }});
        run = Scene::CreateWith<TimeAttackManager>("run");
        run->autoStartOnPlay = false;
        run->OnRunEnded.Subscribe(this, [this](int score) { results.push_back(score); });
        Reload();
    }

    // The builder reassigns scorer, one and two, so a plain reference to any of them taken before
    // this call is stale after it.
    void Reload() {
        Scenes::Load("pitch");
        RunFrames();
    }

    static void Drift(VehicleController& car, float speed = 0) {
        car.isDrifting = true;
        car.currentDriftAmount = 1;
        car.currentSpeed = speed;
    }

    Ref<TimeAttackManager> run;
    Ref<DriftScoreManager> scorer;
    Ref<VehicleController> one, two;
    std::vector<int> results;
};

TEST_F(TimedRunTest, TheMultiplierAddsSpeedDurationAndVariety) {
    // Starting from a base of 1, speed 70 adds 0.5, 3.5 seconds add 1, and two changes with a
    // burnout add 0.75. The last two cases are there for the ceilings: 60 seconds of drifting
    // still leave the whole multiplier at 5.
    const struct {
        float speed, seconds;
        int changes;
        bool burnedOut;
        float multiplier;
    } cases[] = {{0, 0, 0, false, 1},    {70, 0, 0, false, 1.5f}, {0, 3.5f, 0, false, 2},
                 {0, 0, 2, true, 1.75f}, {0, 0, 9, true, 2},      {200, 60, 4, false, 5}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(scorer->CalculateStyleMultiplierForPlayer(c.speed, c.seconds, c.changes, c.burnedOut),
                        c.multiplier);
}

TEST_F(TimedRunTest, OnlyPlayer1sPointsReachTheLifetimeTotalAndOnlyDuringARun) {
    Drift(*one);
    RunFor(1);
    EXPECT_EQ(scorer->currentDriftScore, 0);

    Drift(*two);
    run->StartRun();
    RunFor(7);
    // The multiplier climbs evenly from 1 to 3.
    EXPECT_NEAR(run->RunScore(), 7 * 60 * 2, 5);
    // Car one was already drifting for a second before the run began, so equal scores show that
    // this second gives it no head start in the multiplier.
    EXPECT_EQ(run->Player2RunScore(), run->RunScore());
    EXPECT_NEAR(DriftScoreStorage::TotalScore(), scorer->currentDriftScore, 0.1);
    EXPECT_EQ(DriftScoreStorage::BestDriftScore(), DriftScoreStorage::TotalScore());

    // A car stopped in mid-drift, as an online race stops it at its end, earns no more.
    const float stopped = scorer->currentDriftScore;
    one->isActive = false;
    RunFor(1);
    EXPECT_EQ(scorer->currentDriftScore, stopped);
    one->isActive = true;

    one->isDrifting = false;
    RunFrames();
    EXPECT_EQ(scorer->GetCurrentStyleMultiplier(), 1);
}

TEST_F(TimedRunTest, BonusesPayCountAndPopUp) {
    for (VehicleController* car : {one, two}) {
        car->currentSpeed = 110;
        car->OnBurnoutEnd.Raise();
        car->OnNearMiss.Raise();
        car->OnDirectionChange.Raise(1);
    }
    EXPECT_FLOAT_EQ(scorer->currentDriftScore, 7.5f + 40 + 37.8f);
    EXPECT_FLOAT_EQ(scorer->player2DriftScore, 7.5f + 40 + 38.5f);
    // Both cars had a near miss, but the lifetime count takes player 1's alone. The text below
    // drops the fraction, so 37.8 points show as +37.
    EXPECT_EQ(DriftScoreStorage::TotalNearMisses(), 1);
    EXPECT_EQ(scorer->notificationText->text, "DIRECTION CHANGE\n+37 Dx");

    // With game time stopped the pop-up must still go away, so its timer, which ends between 1.5
    // and 1.8 seconds, cannot run on scaled time.
    Time::SetScale(0);
    RunFor(1.5);
    EXPECT_TRUE(scorer->notificationPanel->IsActive());
    RunFor(0.3);
    EXPECT_FALSE(scorer->notificationPanel->IsActive());

    const float score = scorer->currentDriftScore;
    scorer->HandleVehicleSpawned(&PosedCar());
    one->OnNearMiss.Raise();
    EXPECT_EQ(scorer->currentDriftScore, score);
}

TEST_F(TimedRunTest, EachRunTakesItsOwnClockAndScorer) {
    for (const auto& [stored, limit] : {std::pair{2.0, 2.0f}, {5.0, 5.0f}, {INFINITY, 90.0f}}) {
        Preferences::SetFloat(keys::kActiveEventTimeLimit, stored);
        Reload();
        Drift(*two);
        run->StartRun();
        RunFor(limit - 0.1);
        EXPECT_TRUE(run->IsRunning());
        RunFor(0.2);
        EXPECT_FALSE(run->IsRunning());
        EXPECT_GT(run->Player2RunScore(), 60 * limit);
    }
    EXPECT_EQ(results.size(), 3u);
}

TEST_F(TimedRunTest, ARunWhoseSceneIsLeftHasNoResult) {
    run->StartRun();
    Reload();
    // This outlasts the 90 seconds that an unusable limit falls back to, so a run still counting
    // would have reported a score.
    RunFor(100);
    EXPECT_TRUE(results.empty());
}

TEST_F(TimedRunTest, AGameKilledInMidRunKeepsEveryLifetimePoint) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) {
        Drift(*one);
        run->StartRun();
        for (;;) {
            RunFrames();
            const double total = DriftScoreStorage::TotalScore();
            if (write(ends[1], &total, sizeof total) < 0) _exit(1);
        }
    }
    // The parent has to drop its own copy of the write end, or read would block instead of seeing
    // the end of the pipe once the child is dead.
    close(ends[1]);
    double reported = 0;
    // Reading goes on after the kill until the pipe is drained, so reported ends up as the last
    // total the child got out.
    for (int frame = 0; read(ends[0], &reported, sizeof reported) > 0; ++frame)
        if (frame == 100) kill(child, SIGKILL);
    close(ends[0]);
    waitpid(child, nullptr, 0);

    Restart();
    // A hundred frames of 0.02 seconds at 60 points a second make 120. The processes share no
    // memory after fork, so the total below comes from storage, and it may be ahead by a frame
    // that was saved but not yet reported.
    EXPECT_GT(reported, 100 * 0.02 * 60);
    EXPECT_GE(DriftScoreStorage::TotalScore(), reported);
}

TEST_F(TimedRunTest, AWorseRunLeavesTheEventsBests) {
    Preferences::SetText(keys::kActiveEventId, "yard");
    Preferences::SetInt(keys::kActiveEventTargetScore, 30000);
    Label& verdict = NewLabel();
    Scene::CreateWith<RunEndScreenUI>("result").performanceLabelText = verdict;
    RunFrames();
    for (const float score : {25000.9f, 20000.0f}) {
        run->StartRun();
        // The score is set after StartRun and the run ended at once, so it closes on this value.
        // The first is kept as 25000, without its fraction.
        scorer->currentDriftScore = score;
        run->EndRun();
    }
    EXPECT_EQ(verdict.text, "KEEP PUSHING");
    EXPECT_EQ(Preferences::GetInt(keys::EventBestStars("yard")), 2);
    EXPECT_EQ(Preferences::GetInt(keys::EventBestScore("yard")), 25000);
}

using NarrationTest = EngineTest;

TEST_F(NarrationTest, TheNewestLineReplacesAWaitingOneAndFadesAway) {
    auto& narrator = Scene::Create("narrator").Add<StoryNarrator>([](StoryNarrator& added) {
        added.storyText = NewLabel();
        added.storyPanel = added.storyText->Object();
    });
    narrator.Enqueue("first");
    RunFor(0.1);
    narrator.Enqueue("second");
    // Counted from the second Enqueue, the panel is still hidden after 0.26 seconds, up after 4.66
    // and gone after 4.86.
    RunFor(0.26);
    EXPECT_FALSE(narrator.storyPanel->IsActive());
    RunFor(4.4);
    EXPECT_TRUE(narrator.storyPanel->IsActive());
    EXPECT_EQ(narrator.storyText->text, "second");
    RunFor(0.2);
    EXPECT_FALSE(narrator.storyPanel->IsActive());
}

}  // namespace
}  // namespace gravlin
