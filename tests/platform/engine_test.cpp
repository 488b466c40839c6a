#include "platform/engine.h"

#include <cstdlib>

#include "platform/audio/audio.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scene.h"
#include "support/engine_test.h"

namespace gravlin {
namespace {

/// Gives a variable of the environment another value, or none, for as long as it lives.
class Setting {
public:
    explicit Setting(const char* name, const char* value = nullptr) : name(name) {
        if (const char* old = std::getenv(name)) saved = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Setting() { saved ? setenv(name, saved->c_str(), 1) : unsetenv(name); }

private:
    const char* name;
    std::optional<std::string> saved;
};

TEST(EngineStart, WithoutADisplayItSaysSoInOneLineAndLeavesNothingBehind) {
    const Sandbox sandbox;
    {
        const Setting x11("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
        try {
            Engine engine({.mode = EngineMode::Windowed});
            ADD_FAILURE() << "a window without a display";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), "there is no display to open a window on");
        }
    }
    // Another engine can start in the same process after that.
    TestEngine engine;
    engine.RunFrames();
}

class SilentAudioTest : public EngineTest {
protected:
    /// The sound library reads this at its first use; none of its outputs has this name.
    Setting noOutputs{"ALSOFT_DRIVERS", "no-such-output"};
};

TEST_F(SilentAudioTest, WithoutASoundCardTheGamePlaysOnInSilenceWithOneWarning) {
    Audio::Current().SetOutput(AudioOutput::Speakers);
    Scene::CreateWith<AudioListener>("Ears");
    AudioSource& source = Scene::CreateWith<AudioSource>("Engine");
    source.clip = std::make_shared<AudioClip>(AudioClip{.name = "hum", .samples = std::vector<int16_t>(4410, 1000)});
    source.loop = true;
    source.Play();
    RunFor(1);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(Audio::Current().Record(0.1f).empty());
    EXPECT_EQ(log.Lines(Log::Level::Warning).size(), 1u);
}

}  // namespace
}  // namespace gravlin
