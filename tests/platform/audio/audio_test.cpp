/*
 * Listens to the mixed sound itself to check that cutting a sound off makes no click and that
 * voices are given back. The output is a loopback, so the mix is recorded in step with the game's
 * frames instead of going to a sound card. Each test plays a looping hum, interferes with it and
 * measures the samples that follow.
 */
#include "platform/audio/audio.h"

#include <cmath>
#include <functional>

#include "platform/audio/audio_source.h"
#include "platform/scene/scene.h"
#include "platform/scene/scenes.h"
#include "support/engine_test.h"
#include "support/hum.h"
#include "support/wave_measures.h"

namespace gravlin {
namespace {

using namespace WaveMeasures;

class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        Audio::Current().SetOutput(AudioOutput::Loopback);
        // An empty scene; loading it unloads whatever sounded before.
        Scenes::Register({"yard", [] {}});
    }

    AudioSource& Humming() {
        AudioSource& source = Scene::CreateWith<AudioSource>("Hum");
        source.clip = hum;
        source.loop = true;
        source.Play();
        return source;
    }

    /// Frame by frame, as the game hears it.
    Samples Listen(double seconds) {
        Samples heard;
        // Each round plays one frame and then records just that much sound, which keeps the mix
        // level with game time.
        for (double time = 0; time < seconds; time += frameSeconds) {
            RunFrames();
            const Samples stretch = Audio::Current().Record(static_cast<float>(frameSeconds));
            heard.insert(heard.end(), stretch.begin(), stretch.end());
        }
        return heard;
    }

    /// Listens on until the last sample heard is near a crest of the wave, where a cut would jump furthest.
    Samples ListenToACrest(float crest) {
        Samples heard = Listen(0.2);
        // Tries at most ten more frames, so it may return without a crest; the caller checks the
        // last sample.
        for (int frame = 0; frame < 10 && std::abs(heard.back()) < 0.9f * crest; ++frame) {
            const Samples more = Listen(frameSeconds);
            heard.insert(heard.end(), more.begin(), more.end());
        }
        return heard;
    }

    const std::shared_ptr<const AudioClip> hum = Hum();
};

TEST_F(AudioTest, ASoundThatIsCutOffFadesOutWithoutAClick) {
    const struct {
        const char* how;
        std::function<void(AudioSource&)> cut;
        // Tells whether the sound should be back at full strength after the cut or silent.
        bool playsOn;
    } ways[] = {
        {"stopped", [](AudioSource& source) { source.Stop(); }, false},
        {"disabled", [](AudioSource& source) { source.SetEnabled(false); }, false},
        {"destroyed with its object", [](AudioSource& source) { source.Object().Destroy(); }, false},
        {"its scene unloaded", [](AudioSource&) { Scenes::Load("yard"); }, false},
        {"played again from the start", [](AudioSource& source) { source.Play(); }, true},
    };
    for (const auto& [how, cut, playsOn] : ways) {
        SCOPED_TRACE(how);
        Scenes::Load("yard");
        RunFrames();
        AudioSource& source = Humming();
        const float crest = Peak(Listen(0.2));
        ASSERT_GT(crest, 0.5f);
        const Samples before = ListenToACrest(crest);
        ASSERT_GT(std::abs(before.back()), 0.9f * crest);

        cut(source);
        // The last two samples from before the cut go in front, so the step across the cut itself
        // is measured too.
        Samples heard(before.end() - 2, before.end());
        const Samples after = Listen(0.4);
        heard.insert(heard.end(), after.begin(), after.end());
        // Fading only lowers the wave, so a fade steps little more than the hum itself does.
        EXPECT_LE(LargestStep(heard), 1.5f * LargestStep(before));
        // Only the end of the 0.4 s counts here, when a fade must be over.
        const Samples settled(after.end() - AudioDevice::kLoopbackRate / 5, after.end());
        EXPECT_NEAR(Peak(settled), playsOn ? crest : 0, 0.01f);
    }
}

TEST_F(AudioTest, StoppedSoundsGiveBackTheirVoices) {
    // More than the sound card can play at once.
    AudioSource& source = Humming();
    for (int time = 0; time < 300; ++time) {
        source.Play();
        Listen(frameSeconds);
        source.Stop();
    }
    source.Play();
    // If stopped sounds kept their voices, the 300 rounds would have used them up and this last
    // one would be silent.
    EXPECT_GT(Peak(Listen(0.2)), 0.5f);
}

}  // namespace
}  // namespace gravlin
