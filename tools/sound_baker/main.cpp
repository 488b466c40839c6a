// Synthesises every sound of the game into a folder of WAV files. The build runs it, so that no start-up has to.

#include <filesystem>
#include <fstream>
#include <iostream>

#include "content/sounds/synth/crowd_voices.h"
#include "content/sounds/synth/engine_voice.h"
#include "content/sounds/synth/instruments.h"
#include "content/sounds/synth/themes.h"
#include "platform/audio/wav.h"

namespace gravlin::synth {
namespace {

// Interleaves the channels frame by frame, for two channels as L0, R0, L1, R1. There must be at
// least one channel, and none shorter than the first. Samples must lie within -1 and 1: 1 becomes
// 32767, and the cast does not limit larger values.
AudioClip ToClip(const Channels& sound) {
    AudioClip clip{"", kSampleRate, static_cast<int>(sound.size()), {}};
    for (size_t frame = 0; frame < sound[0].size(); ++frame) {
        for (const Signal& channel : sound) {
            clip.samples.push_back(static_cast<int16_t>(std::lround(channel[frame] * INT16_MAX)));
        }
    }
    return clip;
}

void BakeAll(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const auto bake = [&](const std::string& name, const Channels& sound) {
        std::ofstream file;
        // Set before opening, so that a failed open, write or close throws and ends the bake
        // through main with exit code 1, instead of leaving a short file behind unnoticed.
        file.exceptions(std::ios::failbit | std::ios::badbit);
        file.open(folder / (name + ".wav"), std::ios::binary);
        file << EncodeWav(ToClip(sound));
        // Closed by hand because the destructor would swallow an error from the last flush.
        file.close();
    };

    for (const EngineVoice& engine : EngineVoices()) {
        const std::string family(engine.family);
        bake(family + "_idle", IdleLoop(engine));
        bake(family + "_driving", DrivingLoop(engine));
        bake(family + "_high_rev", HighRevLoop(engine));
        bake(family + "_blip", ThrottleBlip(engine));
        bake(family + "_lift_off", LiftOff(engine));
        bake(family + "_settle", SettleToIdle(engine));
    }
    bake("crowd_calm", CalmCrowd());
    bake("crowd_hype", HypeCrowd());
    bake("crowd_cheer", CrowdCheer());
    bake("countdown_tick", Normalised({Beep(587.3f, 0.22f)}, 0.4f));
    bake("countdown_go", Normalised({Beep(1174.7f, 0.7f)}, 0.4f));
    bake("menu_theme", MenuTheme());
    bake("driving_theme", DrivingTheme());
}

}  // namespace
}  // namespace gravlin::synth

// The try block spans the whole of main. A wrong call returns 2, a failed bake 1, and running off
// the end 0.
int main(int argc, char** argv) try {
    if (argc != 2) {
        std::cerr << "usage: gravlin-sound-baker FOLDER\n";
        return 2;
    }
    gravlin::synth::BakeAll(argv[1]);
} catch (const std::exception& error) {
    std::cerr << "gravlin-sound-baker: " << error.what() << '\n';
    return 1;
}
