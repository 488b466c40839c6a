#include "platform/engine.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <thread>

#include "platform/application.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scene.h"
#include "support/engine_test.h"
#include "support/hum.h"
#include "support/virtual_display.h"
#include "support/wave_measures.h"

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

/// Has the sound library play through its wave output, which writes what it mixes to `recording` as a sound card would
/// play it: in real time, until the device closes.
void PlayIntoFile(const std::filesystem::path& settings, const std::filesystem::path& recording) {
    std::ofstream(settings) << "[general]\nchannels = stereo\nsample-type = float32\nfrequency = "
                            << AudioDevice::kLoopbackRate << "\n[wave]\nfile = " << recording.string() << "\n";
}

/// Frames of the mix written to a recording so far: stereo floats after a header of well under a kilobyte.
size_t FramesRecorded(const std::filesystem::path& recording) {
    std::error_code ignored;
    return std::filesystem::file_size(recording, ignored) / (2 * sizeof(float));
}

/// Expects a recording that ends in silence, not cut off: no larger a step at its end than in the hum before it.
void ExpectFadedEnd(const std::filesystem::path& recording) {
    using namespace WaveMeasures;
    const Samples heard = ReadFloatWave(recording);
    constexpr size_t kTenMilliseconds = 2 * AudioDevice::kLoopbackRate / 100;
    ASSERT_GT(heard.size(), 20 * kTenMilliseconds);
    // The hum as it played, before anything could have faded it.
    const Samples humming(heard.begin() + 5 * kTenMilliseconds, heard.end() - 10 * kTenMilliseconds);
    ASSERT_GT(Peak(humming), 0.3f);
    // What a player hears ends where the file does: in silence.
    Samples ending(heard.end() - kTenMilliseconds, heard.end());
    const float last = std::max(std::abs(ending.end()[-2]), std::abs(ending.end()[-1]));
    ending.insert(ending.end(), {0, 0});
    EXPECT_LT(last, 0.01f * Peak(humming)) << "the last sample";
    EXPECT_LE(LargestStep(ending), 1.5f * LargestStep(humming))
        << "the last 10 ms peak at " << Peak(ending) << " against the hum's " << Peak(humming);
}

class RecordedAudioTest : public EngineTest {
protected:
    RecordedAudioTest() { PlayIntoFile(settings, recording); }

    const std::filesystem::path settings = sandbox.Folder() / "alsoft.conf";
    const std::filesystem::path recording = sandbox.Folder() / "mix.wav";
    /// The sound library reads these at its first use.
    Setting output{"ALSOFT_DRIVERS", "wave"};
    Setting library{"ALSOFT_CONF", settings.c_str()};
};

TEST_F(RecordedAudioTest, QuittingFadesWhatSoundsInsteadOfCuttingItOff) {
    const struct {
        const char* how;
        std::function<void()> close;
    } ways[] = {
        {"the game quits", [&] { Restart(); }},
        {"the output is switched off", [] { Audio::Current().SetOutput(AudioOutput::Silent); }},
    };
    for (const auto& [how, close] : ways) {
        SCOPED_TRACE(how);
        std::filesystem::remove(recording);
        Audio::Current().SetOutput(AudioOutput::Speakers);
        const Ref<AudioSource> source = Scene::CreateWith<AudioSource>("Engine");
        source->clip = Hum();
        source->loop = true;
        source->Play();
        ASSERT_TRUE(RunInRealTimeUntil([&] { return FramesRecorded(recording) > AudioDevice::kLoopbackRate / 2; }, 10))
            << "the wave output wrote " << FramesRecorded(recording) << " frames";

        close();
        ExpectFadedEnd(recording);
        // Quitting took it with the rest of the game.
        if (source) source->Object().Destroy();
        RunFrames();
    }
}

/// A display of its own, and the wave output, for a game in a window.
class RecordedWindowTest : public testing::Test {
protected:
    ~RecordedWindowTest() override { std::filesystem::remove_all(folder); }

    const VirtualDisplay display{640, 360};
    const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("gravlin-window-mix-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    const std::filesystem::path recording = folder / "mix.wav";
    const std::filesystem::path settings = [this] {
        auto path = folder / "alsoft.conf";
        PlayIntoFile(path, recording);
        return path;
    }();
    Setting output{"ALSOFT_DRIVERS", "wave"};
    Setting library{"ALSOFT_CONF", settings.c_str()};
};

/// Hums in the game's window until xdotool's `closing` takes the window away from outside, then plays frames as the
/// game's loop does until the game quits, and ends the process as the game does after that. It says on standard error
/// where it stopped short, and exits with 1 then.
[[noreturn]] void HumUntilTheWindowGoes(const std::filesystem::path& recording, const char* closing) {
    std::optional<TestEngine> game(EngineOptions{.mode = EngineMode::Windowed});
    const Ref<AudioSource> source = Scene::CreateWith<AudioSource>("Engine");
    source->clip = Hum();
    source->loop = true;
    source->Play();
    const auto playUntil = [&](const std::function<bool()>& condition, std::string_view otherwise) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > giveUp) {
                std::cerr << otherwise << "\n";
                std::exit(1);
            }
            game->PlayFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    };
    playUntil([&] { return FramesRecorded(recording) > AudioDevice::kLoopbackRate / 2; },
              "the wave output wrote little");
    // As a tool or a desktop that goes away does it: the window is gone before the game hears a word of it.
    if (ChildProcess({.arguments = {"xdotool", "search", "--name", "Gravlin", closing}}).Wait() != 0) {
        std::cerr << "xdotool found no window\n";
        std::exit(1);
    }
    playUntil([] { return Application::Current().quitRequested; }, "the game played on, windowless");
    game.reset();
    std::exit(0);
}

TEST_F(RecordedWindowTest, AWindowTakenAwayFromOutsideQuitsTheGameWithItsSoundFaded) {
    // The window destroyed, and the game's connection to the display cut.
    for (const char* closing : {"windowclose", "windowkill"}) {
        SCOPED_TRACE(closing);
        std::filesystem::remove(recording);
        // In a process of its own, since the game that has lost its window ends with its process.
        EXPECT_EXIT(HumUntilTheWindowGoes(recording, closing), testing::ExitedWithCode(0), "");
        ExpectFadedEnd(recording);
    }
}

}  // namespace
}  // namespace gravlin
