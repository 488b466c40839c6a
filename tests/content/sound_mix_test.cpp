#include <set>

#include "content/cars/car_record.h"
#include "content/cars/cars.h"
#include "content/content.h"
#include "content/scenes/timed_run.h"
#include "content/sounds/sounds.h"
#include "game_state/music/global_soundtrack_manager.h"
#include "gameplay/crowd/crowd_atmosphere_audio.h"
#include "gameplay/narration/cinematic_voice_over_manager.h"
#include "gameplay/run/time_attack_start_sequence.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_listener.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scenes.h"
#include "support/engine_test.h"
#include "support/local_services.h"
#include "support/wave_measures.h"
#include "vehicles/audio/vehicle_audio_profile.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/profiles/vehicle_config_profile.h"

namespace gravlin {
namespace {

using namespace WaveMeasures;

/// Where the chase camera rests behind a car at the origin, and so where the player's ears are.
constexpr Vec3 kChaseEars{0, 3, -7};
/// How far the idle may sit under the music and still be heard clearly, dB.
constexpr float kIdleHeadroom = 6;

/// Loudness as the ear weighs it (the A curve), dB of full scale. Left and right come interleaved.
float HeardLevel(const Samples& stereo) {
    constexpr double kRate = AudioDevice::kLoopbackRate;
    const auto warped = [&](double hz) { return 2 * kRate * std::tan(kPi * hz / kRate); };
    // Four first-order high passes and two low passes, through the bilinear transform.
    struct Stage {
        double corner;
        bool highPass;
        double lastIn = 0, lastOut = 0;
    };
    std::vector<Stage> stages{{warped(20.6), true},  {warped(20.6), true},   {warped(107.7), true},
                              {warped(737.9), true}, {warped(12194), false}, {warped(12194), false}};
    const auto run = [&](Stage& stage, double in) {
        const double k = 2 * kRate, norm = k + stage.corner;
        const double b0 = stage.highPass ? k / norm : 1 / norm, b1 = stage.highPass ? -b0 : b0;
        const double out = b0 * in + b1 * stage.lastIn - (stage.corner - k) / norm * stage.lastOut;
        stage.lastIn = in;
        stage.lastOut = out;
        return out;
    };
    // The curve is 0 dB at 1 kHz by definition: find its gain there from a tone.
    const auto filtered = [&](const auto& input, size_t count) {
        for (Stage& stage : stages) stage.lastIn = stage.lastOut = 0;
        double power = 0;
        for (size_t i = 0; i < count; ++i) {
            double value = input(i);
            for (Stage& stage : stages) value = run(stage, value);
            if (i >= count / 4) power += value * value;  // once the filter has settled
        }
        return power / (count - count / 4);
    };
    const double tone = filtered([&](size_t i) { return std::sin(2 * kPi * 1000 * i / kRate); }, 44100);
    const double power =
        filtered([&](size_t i) { return 0.5 * (stereo[2 * i] + stereo[2 * i + 1]); }, stereo.size() / 2);
    // A full-scale tone reads -3 dB, as on a meter.
    return 10 * std::log10(power / tone * 0.5);
}

/// Plain loudness of a stretch, dB of full scale.
float Level(const Samples& stereo, double fromSeconds, double toSeconds) {
    const auto at = [&](double seconds) {
        return std::min(stereo.size(), 2 * static_cast<size_t>(seconds * AudioDevice::kLoopbackRate));
    };
    double power = 0;
    for (size_t i = at(fromSeconds); i < at(toSeconds); ++i) power += stereo[i] * stereo[i];
    return 10 * std::log10(power / static_cast<double>(at(toSeconds) - at(fromSeconds)) + 1e-12);
}

class SoundMixTest : public EngineTest {
protected:
    void SetUp() override {
        RegisterContent();
        Audio::Current().SetOutput(AudioOutput::Loopback);
        SceneObject& ears = Scene::Create("Ears", kChaseEars);
        ears.Add<AudioListener>();
        ears.LookAt({0, 0, 0});
        AddSoundtrack();
        soundtrack = Scene::Find<GlobalSoundtrackManager>();
        // Offline, as a new player first hears it.
        soundtrack->enableTavrimoSounds = false;
    }

    /// The driving theme, once the soundtrack has started and put on the menu's.
    void PlayMusic() {
        RunFrames();
        soundtrack->PlayGameplayMusic("");
        ASSERT_EQ(soundtrack->musicSource->clip, soundtrack->defaultGameplayTheme);
    }

    Samples Listen(double seconds) {
        Samples heard;
        for (double time = 0; time < seconds; time += frameSeconds) {
            RunFrames();
            const Samples stretch = Audio::Current().Record(frameSeconds);
            heard.insert(heard.end(), stretch.begin(), stretch.end());
        }
        return heard;
    }

    /// A car on the bench: the test sets its speed and throttle, not its wheels.
    VehicleController& BenchCar(const VehicleConfigProfileSO& profile, Vec3 place = {}) {
        SceneObject& object = Scene::Instantiate(profile.gameplayPrefab);
        object.SetPosition(place);
        VehicleController& car = *object.Get<VehicleController>();
        car.SetEnabled(false);
        object.Get<RigidBody>()->isKinematic = true;
        object.SetActive(true);
        return car;
    }

    /// Every voice of engine once: each family, and the plain engine apart.
    VehicleProfileList OneCarPerEngine() const {
        std::set<std::pair<const VehicleAudioProfile*, bool>> heard;
        VehicleProfileList cars;
        for (int index = 0; const auto& profile : AllCarProfiles()) {
            if (heard.emplace(profile->audioProfile.get(), CarRecordAt(index++)->plainEngine).second)
                cars.push_back(profile);
        }
        return cars;
    }

    /// The arena's two crowd beds and its cheer.
    SceneObject& Crowd() {
        SceneObject& crowd = Scene::Create("Crowd");
        crowd.Add<CrowdAtmosphereAudio>([&](CrowdAtmosphereAudio& audio) {
            const auto bed = [&](const char* name) {
                AudioSource& source = crowd.AddChild(name).Add<AudioSource>();
                source.clip = Sound(name);
                return &source;
            };
            audio.calmCrowdSource = bed("crowd_calm");
            audio.hypeCrowdSource = bed("crowd_hype");
            audio.cheerBurstSource = bed("crowd_cheer");
        });
        return crowd;
    }

    Ref<GlobalSoundtrackManager> soundtrack;
};

struct Moment {
    const char* name;
    float kph;
    float throttle;  ///< share of the car's full drive command
    float burnout;
    float headroom;  ///< dB that the engine may sit under the music
};

TEST_F(SoundMixTest, ThePlayersEngineIsHeardOverTheMusic) {
    PlayMusic();
    const float musicLevel = HeardLevel(Listen(30));
    soundtrack->musicSource->Stop();

    const Moment moments[] = {
        {"idling", 0, 0, 0, kIdleHeadroom}, {"pulling away", 25, 1, 0, kIdleHeadroom},
        {"drifting", 60, 1, 0, 0},          {"accelerating", 100, 1, 0, 0},
        {"burning out", 3, 1, 1, 0},
    };
    for (const auto& profile : OneCarPerEngine()) {
        SCOPED_TRACE(profile->displayName);
        VehicleController& car = BenchCar(*profile);
        for (const Moment& moment : moments) {
            car.currentSpeed = moment.kph;
            car.currentAcceleration = moment.throttle * car.maxAcceleration;
            car.burnoutIntensity = moment.burnout;
            Listen(1);
            const float level = HeardLevel(Listen(2));
            EXPECT_GE(level, musicLevel - moment.headroom)
                << moment.name << ": the engine at " << level << " dB against the music's " << musicLevel;
        }
        car.Object().Destroy();
    }
}

TEST_F(SoundMixTest, TwoEnginesTheCrowdAndTheMusicStayUnderFullScale) {
    SceneObject& crowd = Crowd();
    PlayMusic();
    for (const auto& profile : OneCarPerEngine()) {
        SCOPED_TRACE(profile->displayName);
        // The player in a drift at full cry, a rival beside it.
        VehicleController& player = BenchCar(*profile);
        VehicleController& rival = BenchCar(*profile, {3, 0, 2});
        crowd.Get<CrowdAtmosphereAudio>()->HandleVehicleSpawned(&player);
        for (VehicleController* car : {&player, &rival}) {
            car->currentSpeed = car->topSpeed;
            car->currentAcceleration = car->maxAcceleration;
            car->currentDriftAmount = 1;
        }
        RunFrames();
        player.isDrifting = true;
        Listen(1.5);
        EXPECT_LT(Peak(Listen(3)), 1);
        for (VehicleController* car : {&player, &rival}) car->Object().Destroy();
    }
}

TEST_F(SoundMixTest, TheMusicFadesFromTrackToTrackWithoutAClick) {
    RunFrames();
    const Samples menu = Listen(3);
    soundtrack->PlayGameplayMusic("");
    const Samples toTheRun = Listen(3);
    soundtrack->PlayMainMenuMusic();
    const Samples backToTheMenu = Listen(3);

    // The music's own sharpest edge, at the menu's level.
    const float ownStep = LargestStep(menu);
    const struct {
        const char* what;
        const Samples& before;
        const Samples& after;
    } changes[] = {{"to the run", menu, toTheRun}, {"back to the menu", toTheRun, backToTheMenu}};
    for (const auto& [what, before, after] : changes) {
        SCOPED_TRACE(what);
        const Samples change(after.begin(), after.begin() + 2 * AudioDevice::kLoopbackRate / 5);
        EXPECT_LE(LargestStep(change), 1.2f * ownStep);
        // A cut steps the whole way at once; a fade has gone only a little of it in the first tenth of a second.
        EXPECT_NEAR(Level(after, 0, 0.1), Level(before, 2.5, 3), 4);
    }
}

TEST_F(SoundMixTest, AnIdlingEngineFadesOutWhenItsSceneUnloads) {
    // As when the player leaves a lesson or a run for the menu.
    Scenes::Register({"bench", [] {}});
    Scene::Find<AudioListener>()->Object().KeepAcrossScenes();
    RunFrames();
    soundtrack->musicSource->Stop();
    for (const auto& profile : OneCarPerEngine()) {
        SCOPED_TRACE(profile->displayName);
        Scenes::Load("bench");
        RunFrames();
        BenchCar(*profile);
        Listen(1);
        Samples idling = Listen(1);
        // Where the wave stands high, as a cut there jumps furthest.
        const float peak = Peak(idling);
        for (int frame = 0; frame < 50 && std::abs(idling.back()) < peak / 2; ++frame) {
            const Samples more = Listen(frameSeconds);
            idling.insert(idling.end(), more.begin(), more.end());
        }

        Scenes::Load("bench");
        Samples heard(idling.end() - 2, idling.end());
        const Samples after = Listen(0.3);
        heard.insert(heard.end(), after.begin(), after.end());
        EXPECT_LE(LargestStep(heard), 1.5f * LargestStep(idling));
        EXPECT_LT(Peak(Samples(after.end() - AudioDevice::kLoopbackRate / 5, after.end())), 1e-3f);
    }
}

TEST_F(SoundMixTest, ACountdownOverTheIntroAndTwoIdlingEnginesStaysUnderFullScale) {
    // Split screen: each player hears the grid from behind their own car.
    constexpr Vec3 kSecondCar{5, 0, 1};
    SceneObject& secondEars = Scene::Create("SecondEars", kSecondCar + kChaseEars);
    secondEars.Add<AudioListener>();
    secondEars.LookAt(kSecondCar);
    Crowd();
    PlayMusic();

    // The run's own countdown and spoken intro, at the levels the scene gives them.
    LocalServices services;
    AddTimedRun();
    auto& voice = *Scene::Find<CinematicVoiceOverManager>();
    const auto& start = *Scene::Find<TimeAttackStartSequence>();
    voice.PlayEventVoiceOver("borrowdale_main_gate");
    ASSERT_TRUE(RunInRealTimeUntil([&] { return voice.cinematicVoiceAudioSource->clip != nullptr; }, 30));
    const std::shared_ptr<const AudioClip> intro = voice.cinematicVoiceAudioSource->clip;
    voice.cinematicVoiceAudioSource->Stop();

    for (const auto& profile : OneCarPerEngine()) {
        SCOPED_TRACE(profile->displayName);
        VehicleController& first = BenchCar(*profile);
        VehicleController& second = BenchCar(*profile, kSecondCar);
        Listen(1);
        voice.cinematicVoiceAudioSource->Play();
        float peak = 0;
        for (const auto& tone :
             {start.countdownTickClip, start.countdownTickClip, start.countdownTickClip, start.goClip}) {
            start.audioSource->PlayOneShot(tone);
            peak = std::max(peak, Peak(Listen(std::min(1.0f, intro->Length() / 4))));
        }
        EXPECT_LT(peak, 1);
        for (VehicleController* car : {&first, &second}) car->Object().Destroy();
    }
}

}  // namespace
}  // namespace gravlin
