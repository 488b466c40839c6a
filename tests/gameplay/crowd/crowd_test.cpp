#include "gameplay/crowd/crowd_atmosphere_audio.h"
#include "gameplay/crowd/crowd_behavior_director.h"
#include "gameplay/posed_car.h"
#include "platform/audio/audio_source.h"
#include "platform/render/animator.h"
#include "platform/scene/scene.h"
#include "support/engine_test.h"
#include "vehicles/driving/vehicle_controller.h"

namespace gravlin {
namespace {

std::shared_ptr<const AudioClip> Clip(float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->samples.resize(static_cast<size_t>(seconds * clip->sampleRate));
    return clip;
}

using CrowdTest = EngineTest;

TEST_F(CrowdTest, TheCheerBurstsOnceAtADriftsStartAndNotAgainTooSoon) {
    VehicleController& car = PosedCar();
    auto& crowd = Scene::Create("crowd").Add<CrowdAtmosphereAudio>([](CrowdAtmosphereAudio& audio) {
        for (auto* source : {&audio.calmCrowdSource, &audio.hypeCrowdSource, &audio.cheerBurstSource}) {
            *source = Scene::Create("source").Add<AudioSource>();
            (*source)->clip = Clip(source == &audio.cheerBurstSource ? 0.5f : 3);
        }
    });
    crowd.HandleVehicleSpawned(&car);
    RunFrames();
    EXPECT_TRUE(crowd.calmCrowdSource->IsPlaying() && crowd.calmCrowdSource->loop);
    EXPECT_FALSE(crowd.cheerBurstSource->IsPlaying());

    const auto drift = [&](bool drifting) {
        car.isDrifting = drifting;
        car.currentDriftAmount = drifting ? 1 : 0;
        RunFrames();
    };
    drift(true);
    EXPECT_TRUE(crowd.cheerBurstSource->IsPlaying());
    RunFor(0.6);
    EXPECT_FALSE(crowd.cheerBurstSource->IsPlaying()) << "the cheer must not loop";
    EXPECT_GT(crowd.hypeCrowdSource->volume, crowd.calmCrowdSource->volume);

    drift(false);
    drift(true);
    EXPECT_FALSE(crowd.cheerBurstSource->IsPlaying()) << "within the cooldown";
    drift(false);
    RunFor(0.7);
    drift(true);
    EXPECT_TRUE(crowd.cheerBurstSource->IsPlaying());
}

TEST_F(CrowdTest, StandingFiguresGoFromIdleToJumpingAsTheDriftDeepens) {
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

}  // namespace
}  // namespace gravlin
