/*
 * Runs the crowd's sound, animation and attendance against a posed car and stored scores. The
 * drift tests write `isDrifting` and `currentDriftAmount` straight into the car and let frames
 * pass; the attendance test changes the density through the settings manager and reads which
 * clusters are switched on. Clips are silent and of chosen length, so playback can be judged by
 * time alone.
 */
#include "game_state/preference_keys.h"
#include "gameplay/crowd/ambient_loop_audio.h"
#include "gameplay/crowd/arena_dynamic_crowd_scaler.h"
#include "gameplay/crowd/crowd_atmosphere_audio.h"
#include "gameplay/crowd/crowd_behavior_director.h"
#include "gameplay/crowd/crowd_settings_manager.h"
#include "gameplay/posed_car.h"
#include "gameplay/progression/drift_king_progression_manager.h"
#include "gameplay/progression/drift_score_storage.h"
#include "platform/audio/audio_source.h"
#include "platform/render/animator.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"
#include "vehicles/driving/vehicle_controller.h"

namespace gravlin {
namespace {

// Resizing fills the clip with zero samples. The count comes from the clip's own sample rate, so
// 0.5 s is half of `sampleRate` samples.
std::shared_ptr<const AudioClip> Clip(float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->samples.resize(static_cast<size_t>(seconds * clip->sampleRate));
    return clip;
}

using CrowdTest = EngineTest;

TEST_F(CrowdTest, TheCheerBurstsOnceAtADriftsStartAndNotAgainTooSoon) {
    VehicleController& car = PosedCar();
    auto& crowd = Scene::Create("crowd").Add<CrowdAtmosphereAudio>([](CrowdAtmosphereAudio& audio) {
        // Each source gets an object of its own. The cheer's clip is the short one, so it can run
        // out well before the 3 s clips of the other two.
        for (auto* source : {&audio.calmCrowdSource, &audio.hypeCrowdSource, &audio.cheerBurstSource}) {
            *source = Scene::Create("source").Add<AudioSource>();
            (*source)->clip = Clip(source == &audio.cheerBurstSource ? 0.5f : 3);
        }
    });
    crowd.HandleVehicleSpawned(&car);
    RunFrames();
    EXPECT_TRUE(crowd.calmCrowdSource->IsPlaying() && crowd.calmCrowdSource->loop);
    EXPECT_FALSE(crowd.cheerBurstSource->IsPlaying());

    // Sets both drift fields together and runs frames, so the audio sees the change before the
    // next check.
    const auto drift = [&](bool drifting) {
        car.isDrifting = drifting;
        car.currentDriftAmount = drifting ? 1 : 0;
        RunFrames();
    };
    drift(true);
    EXPECT_TRUE(crowd.cheerBurstSource->IsPlaying());
    // 0.6 s outlasts the 0.5 s clip, so a source still playing would have to be looping or started
    // again.
    RunFor(0.6);
    EXPECT_FALSE(crowd.cheerBurstSource->IsPlaying()) << "the cheer must not loop";
    EXPECT_GT(crowd.hypeCrowdSource->volume, crowd.calmCrowdSource->volume);

    // A new drift begins little more than 0.6 s after the first cheer and stays without one; after
    // 0.7 s more the next drift gets its cheer.
    drift(false);
    drift(true);
    EXPECT_FALSE(crowd.cheerBurstSource->IsPlaying()) << "within the cooldown";
    drift(false);
    RunFor(0.7);
    drift(true);
    EXPECT_TRUE(crowd.cheerBurstSource->IsPlaying());
}

TEST_F(CrowdTest, StandingFiguresGoFromIdleToJumpingAsTheDriftDeepens) {
    // One shared list serves all the animators.
    const auto states = std::make_shared<std::vector<AnimationState>>(
        std::vector<AnimationState>{{.name = "Idle"}, {.name = "CheeringAnim"}, {.name = "JumpingJacks_Hyped"}});
    VehicleController& car = PosedCar();
    SceneObject& standing = Scene::Create("standing");
    std::vector<Animator*> figures;
    for (int i = 0; i < 40; ++i) {
        figures.push_back(
            &standing.AddChild("figure").Add<Animator>([&](Animator& animator) { animator.states = states; }));
    }
    Scene::Create("director").Add<CrowdBehaviorDirector>([&](CrowdBehaviorDirector& director) {
        director.standingCrowdRoot = standing;
        director.playerVehicle = car;
    });
    // Counts figures by state because they need not all change alike: at full drift the test asks
    // for no idle ones and for more jumping than cheering, not for exact numbers.
    const auto count = [&](std::string_view state) {
        return std::ranges::count_if(figures, [&](const Animator* figure) { return figure->CurrentState() == state; });
    };

    RunFor(3);
    EXPECT_EQ(count("Idle"), 40) << "a car at rest";
    car.isDrifting = true;
    car.currentDriftAmount = 1;
    RunFor(3);
    EXPECT_EQ(count("Idle"), 0);
    EXPECT_GT(count("JumpingJacks_Hyped"), count("CheeringAnim"));
}

TEST_F(CrowdTest, AttendanceFollowsRankAndSettingAndKeepsTheSameSeatsFilled) {
    // The scores are stored before the progression manager is made, and the clusters are tagged
    // before the scaler is, so both find their data when they start.
    Preferences::SetInt(DriftKingProgressionManager::BestRunScoreKey, 9000);
    DriftScoreStorage::SetTotalScore(75000);  // "Apex Hunter", the middle of five ranks
    Scene::CreateWith<DriftKingProgressionManager>("progression");
    CrowdSettingsManager& settings = *CrowdSettingsManager::Instance();
    std::vector<Ref<SceneObject>> clusters;
    for (int i = 0; i < 60; ++i) {
        clusters.emplace_back(&Scene::Create(fmt::format("Cluster{}", i)));
        clusters.back()->SetTag(ArenaDynamicCrowdScaler::kClusterTag);
    }
    auto& scaler = Scene::CreateWith<ArenaDynamicCrowdScaler>("crowd");
    const auto seated = [&] {
        std::vector<bool> on;
        for (const SceneObject* cluster : clusters) on.push_back(cluster->IsSelfActive());
        return on;
    };
    int densityChanges = 0;
    CrowdSettingsManager::OnCrowdDensityChanged().Subscribe(this, [&] { ++densityChanges; });

    settings.SetCrowdDensity(0.6f);
    RunFrames();
    // A base of 55% times the setting of 0.60 gives 33%, roughly 20 of the 60 clusters.
    EXPECT_TRUE(log.Has("[Dynamic Crowd] Attendance target: 33.0% (base 55.0% x player setting 0.60)."));
    const std::vector<bool> some = seated();
    scaler.RecalculateCrowd();
    EXPECT_EQ(seated(), some) << "the same best run seats the same clusters";

    // Input above the range is clamped to 1 before it is stored and logged. The seats are read
    // without running frames, so the scaler must act within the call.
    settings.SetCrowdDensity(1.4f);
    EXPECT_EQ(settings.GetCrowdDensity(), 1);
    EXPECT_EQ(Preferences::GetFloat(keys::kCrowdDensity, 0), 1);
    EXPECT_TRUE(log.Has("[CrowdSettingsManager] Crowd density set to 1.00 (100%)"));
    const std::vector<bool> more = seated();
    // Reads as an implication: a cluster seated at 33% must still be seated at 55%.
    for (size_t i = 0; i < clusters.size(); ++i) EXPECT_TRUE(more[i] || !some[i]) << "a fuller crowd only adds";
    EXPECT_GT(std::ranges::count(more, true), std::ranges::count(some, true));

    settings.SetCrowdDensity(1);
    // 0.6 and the clamped 1 are the two changes; setting 1 again adds none.
    EXPECT_EQ(densityChanges, 2) << "an unchanged density is not announced";

    settings.SetCrowdDensity(0);
    EXPECT_TRUE(log.Has("[CrowdSettingsManager] Crowd density set to 0.00 (OFF)"));
    EXPECT_TRUE(log.Has("[Dynamic Crowd] Crowd disabled by player setting (0%)."));
    EXPECT_EQ(std::ranges::count(seated(), true), 0);
}

TEST_F(CrowdTest, AnAmbientLoopPlaysFlatAndSteadyFromTheStart) {
    for (const bool playOnStart : {true, false}) {
        SceneObject& ambience = Scene::Create("ambience");
        // The source and its clip come first, so the loop component finds them on the same object.
        ambience.Add<AudioSource>().clip = Clip(2);
        ambience.Add<AmbientLoopAudio>([&](AmbientLoopAudio& loop) { loop.playOnStart = playOnStart; });
        RunFrames();
        const AudioSource& source = *ambience.Get<AudioSource>();
        EXPECT_TRUE(source.loop);
        EXPECT_EQ(source.spatialBlend, 0);
        EXPECT_FLOAT_EQ(source.volume, 0.6f);
        EXPECT_EQ(source.IsPlaying(), playOnStart);
        // 3 s runs past the 2 s clip, so the source can still be playing only by looping; with
        // `playOnStart` off it must stay silent.
        RunFor(3);
        EXPECT_EQ(source.IsPlaying(), playOnStart) << "past the end of its clip";
    }
}

}  // namespace
}  // namespace gravlin
