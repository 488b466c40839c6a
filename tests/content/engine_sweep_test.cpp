#include <set>

#include "content/cars/car_record.h"
#include "content/cars/cars.h"
#include "content/content.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_listener.h"
#include "platform/physics/rigid_body.h"
#include "support/engine_test.h"
#include "support/wave_measures.h"
#include "vehicles/audio/vehicle_audio_controller.h"

namespace gravlin {
namespace {

using namespace WaveMeasures;

/// Hz: the mean frequency of the signal's power.
float Pitch(const Samples& samples) {
    double power = 0, slopePower = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        power += samples[i] * samples[i];
        slopePower += std::pow(samples[i] - samples[i - 1], 2);
    }
    return std::sqrt(slopePower / power) * AudioDevice::kLoopbackRate / (2 * kPi);
}

/// The sharpest kink in the wave over the sharpest of its ordinary ones. A click stands far out.
float Clickiness(const Samples& samples) {
    Samples kinks;
    for (size_t i = 2; i < samples.size(); ++i)
        kinks.push_back(std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
    std::ranges::sort(kinks);
    return kinks.back() / kinks[kinks.size() * 999 / 1000];
}

class EngineSweepTest : public EngineTest {
protected:
    /// The left channel while the speed climbs evenly.
    Samples Sweep(VehicleController& car, float toKph, int frames) {
        Samples heard;
        const float step = (toKph - car.currentSpeed) / frames;
        for (int frame = 0; frame < frames; ++frame) {
            car.currentSpeed += step;
            RunFrames();
            const Samples stereo = Audio::Current().Record(frameSeconds);
            for (size_t i = 0; i < stereo.size(); i += 2) heard.push_back(stereo[i]);
        }
        return heard;
    }
};

TEST_F(EngineSweepTest, EveryEngineRisesWithSpeedWithoutClippingOrClicks) {
    RegisterContent();
    Audio::Current().SetOutput(AudioOutput::Loopback);
    Scene::CreateWith<AudioListener>("Ears");
    // Each family once through each kind of engine.
    std::set<std::pair<std::shared_ptr<VehicleAudioProfile>, bool>> heard;
    for (int index = 0; const auto& profile : AllCarProfiles()) {
        if (!heard.emplace(profile->audioProfile, CarRecordAt(index++)->plainEngine).second) continue;
        SCOPED_TRACE(profile->displayName);
        SceneObject& object = Scene::Instantiate(profile->gameplayPrefab);
        VehicleController& car = *object.Get<VehicleController>();
        // On the bench: the test sets the speed, not the wheels.
        car.SetEnabled(false);
        object.Get<RigidBody>()->isKinematic = true;
        object.SetActive(true);
        car.currentAcceleration = car.maxAcceleration;
        Sweep(car, 0, 75);

        float lastPitch = 0;
        for (const float kph : {40, 80, 120}) {
            const Samples sound = Sweep(car, kph, 150);
            EXPECT_GT(Pitch(sound), 1.05f * lastPitch) << kph;
            EXPECT_GT(Peak(sound), 0.05f) << kph;
            EXPECT_LT(Peak(sound), 1) << kph;
            EXPECT_LT(Clickiness(sound), 3) << kph;
            lastPitch = Pitch(sound);
        }
        object.Destroy();
    }
}

}  // namespace
}  // namespace gravlin
