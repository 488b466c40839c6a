/*
 * Makes an event's music and its spoken welcome as channels of samples. The event's id seeds the
 * dice, so tempo, lead instrument and announcer's call are the same whenever that id comes back.
 * ComposeTrack picks between a ready theme and the station's tune, while RecordIntro has a
 * synthetic voice read a sentence and makes it sound like a trackside loudspeaker.
 */
#include <flite/flite.h>

#include <algorithm>
#include <memory>

#include "content/sounds/synth/effects.h"
#include "content/sounds/synth/song.h"
#include "content/sounds/synth/themes.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "tavrimo_local/studio/studio.h"

// The voice comes from a library of its own and flite.h does not declare it; C linkage lets the
// linker find it.
extern "C" cst_voice* register_cmu_us_rms(const char* folder);

namespace gravlin::TavrimoLocal {
namespace {

using namespace synth;

// The station's own tune turns on four bars in D: D | G | D | A.
constexpr std::string_view kBass =
    "D2 - . D2 . . A1 . D2 - . F#2 . A2 . . | G1 - . G1 . . D2 . G2 - . D2 . B1 . . | "
    "D2 - . D2 . . A1 . D2 - . F#2 . D2 . . | A1 - . A1 . . E2 . A2 - . E2 . C#2 . .";
constexpr std::string_view kGuitar =
    "F#5 . D5 A4 . D5 F#5 . A5 . F#5 D5 . F#5 D5 . | G5 . D5 B4 . D5 G5 . B5 . G5 D5 . G5 D5 . | "
    "F#5 . D5 A4 . D5 F#5 . A5 . F#5 D5 . F#5 A5 . | E5 . C#5 A4 . C#5 E5 . A5 . E5 C#5 . E5 G5 .";
constexpr std::string_view kChords =
    "A3+D4+F#4 - - - - - - - - - - - - - - - | B3+D4+G4 - - - - - - - - - - - - - - - | "
    "A3+D4+F#4 - - - - - - - - - - - - - - - | A3+C#4+E4 - - - - - - - - - - - - - - -";
// Eight bars of sixteen steps, so the four-bar chords pass twice beneath it.
constexpr std::string_view kHook =
    "A4 - . D5 - . F#5 - - . E5 - D5 - . . | B4 - . D5 - . G5 - - . F#5 - E5 - D5 - | "
    "F#5 - . F#5 - . A5 - F#5 - . D5 - - . . | E5 - - . C#5 - A4 - - - - - . . . . | "
    "A4 - . D5 - . F#5 - - . E5 - D5 - . . | B4 - . D5 - . G5 - - . A5 - B5 - - . | "
    "A5 - . F#5 - . D5 - F#5 - . A5 - - F#5 - | E5 - - . C#5 - E5 - A4 - - - - - . .";

constexpr std::array kCalls{"Light up those tyres!", "Let us see some smoke!", "The pitch is yours!"};

Channels StationTune(float beatsPerMinute, Instrument lead) {
    // Four beats make a bar: at 128 beats a minute that is 240 / 128 = 1.875 seconds, and 32 bars
    // last a minute. The pairs below are a first bar, counted from 0, and a number of bars, and
    // none may run past bar 32.
    Song song(4 * 60 / beatsPerMinute, 16, 32);
    song.Drum(Kick(), {0.95f}, "X...", {{0, 16}, {20, 12}});
    song.Drum(Snare(), {0.4f, 0.1f}, "...x..x....x..x.", {{0, 16}, {20, 12}});
    // The fills sit in bars 7, 19 and 31, just before the tune changes or ends.
    song.Drum(Snare(), {0.45f, -0.1f}, "o.o.x.x.xxxxXXXX", {{7, 1}, {19, 1}, {31, 1}});
    song.Drum(Clap(), {0.36f}, "....X.......X...", {{8, 24}});
    song.Drum(Hat(0.05f), {0.2f, -0.3f}, "o.Xo", {{0, 16}, {20, 12}});
    song.Drum(Hosho(), {0.3f, 0.4f}, "Xoxo", {{0, 32}});
    song.Drum(Conga(220), {0.3f, -0.5f}, "x..x..x...x.xo..", {{12, 12}});
    // Kick, hat and bass all rest in bars 16 to 19, which leaves a break before they return at 20.
    song.Play(LogDrum, {0.48f}, kBass, {{0, 16}, {20, 12}});
    song.Play(Guitar, {0.28f, 0.35f}, kGuitar, {{0, 8}, {20, 4}});
    song.Play(Guitar, {0.14f, 0.6f}, kGuitar, {{8, 8}, {24, 8}});
    song.Play(Mbira, {0.34f, -0.3f}, kGuitar, {{16, 8}});
    song.Play(Pad, {0.15f}, kChords, {{4, 28}});
    song.Play(lead, {0.5f, -0.1f}, kHook, {{8, 8}, {24, 8}});
    return std::move(song).Master(1.1f, 0.28f);
}

Signal Speak(const std::string& words) {
    flite_init();
    const std::unique_ptr<cst_wave, void (*)(cst_wave*)> wave(
        flite_text_to_wave(words.c_str(), register_cmu_us_rms(nullptr)), delete_wave);
    // The voice's own resampler copies between overlapping buffers, so the samples are stretched here instead.
    const double step = double(wave->sample_rate) / kSampleRate;
    Signal voice(size_t(wave->num_samples / step));
    // Each output sample mixes its two nearest neighbours. With a step of 1/3, index 4 lies at
    // 1.33 and takes two thirds of sample 1 and one third of sample 2. The limits keep both
    // neighbours within the recording at its end.
    for (size_t index = 0; index < voice.size(); ++index) {
        const double at = double(index) * step;
        const auto before = std::min(size_t(at), size_t(wave->num_samples - 1));
        const size_t after = std::min(before + 1, size_t(wave->num_samples - 1));
        const auto weight = float(at - double(before));
        voice[index] = (1 - weight) * float(wave->samples[before]) + weight * float(wave->samples[after]);
    }
    return Normalised({std::move(voice)}, 1).front();
}

Random DiceFor(const std::string& eventId) {
    return Random(std::hash<std::string>()(eventId));
}

}  // namespace

Channels ComposeTrack(const std::string& eventId) {
    // The order of the draws is part of the result: one more draw ahead of these would change the
    // tune of existing events.
    Random dice = DiceFor(eventId);
    if (dice.Chance(0.25f)) return DrivingTheme();
    const float beatsPerMinute = dice.Range(126, 144);
    return StationTune(beatsPerMinute, dice.Chance(0.5f) ? Horn : Marimba);
}

Channels RecordIntro(const std::string& eventId) {
    constexpr float kEchoTailSeconds = 1;
    // "_gp" has to go first, while its underscore is still there: "south_bay_gp" becomes "south
    // bay grand pree".
    const std::string eventName = ReplaceAll(ReplaceAll(eventId, "_gp", " grand pree"), "_", " ");
    Signal voice = Speak("Welcome to " + eventName + "! " + DiceFor(eventId).Pick(kCalls));
    // The added silence gives the echo a second to die away.
    voice.resize(voice.size() + SampleCount(kEchoTailSeconds));

    Filter horn = Filter::HighPass(260);
    Echo farStand(0.21f, 0.3f, 0.6f);
    // Filter and echo carry state from sample to sample, so the samples must be run through once
    // and in order.
    for (float& sample : voice) {
        sample = horn(sample);
        sample += 0.25f * farStand(sample);
    }
    // Saturation changes the peaks, so the level is set after it.
    return Normalised(Saturated({voice}, 2), 0.85f);
}

}  // namespace gravlin::TavrimoLocal
