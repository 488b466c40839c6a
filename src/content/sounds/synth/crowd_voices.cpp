/*
 * Synthesises crowd noise by scattering many short random sounds over a stereo loop, then adding
 * reverb and setting the peak. The sound makers share one signature, so Stands can call them by
 * pointer and lend them its own dice. Those dice also pick start, loudness and pan, so changing a
 * count, a range or the order of the Add calls alters what follows in that take.
 */
#include "content/sounds/synth/crowd_voices.h"

#include "content/sounds/synth/effects.h"
#include "content/sounds/synth/instruments.h"

namespace gravlin::synth {
namespace {

/// The two resonances of the mouth that make a vowel, Hz.
struct Vowel {
    float first, second;
};
constexpr Vowel kVowels[] = {{780, 1250}, {720, 1150}, {540, 1850}, {520, 900}, {340, 2250}, {360, 820}};
constexpr float kOpenVowels = 4;  ///< people shout only the first few

// Filters a buzz mixed with breath noise through two resonances. Between stays below its upper
// bound, so truncation gives indexes 0 to 3 for 4 choices; vowelChoices must not exceed the
// table's size.
Signal Voice(Dice& dice, float hertz, float seconds, float vowelChoices) {
    const Vowel vowel = kVowels[static_cast<int>(dice.Between(0, vowelChoices))];
    const float mouthSize = dice.Between(0.9f, 1.2f);
    const float arch = dice.Between(0.05f, 0.25f);
    Filter first = Filter::BandPass(vowel.first * mouthSize, 5), second = Filter::BandPass(vowel.second * mouthSize, 7);
    Oscillator throat;
    const Signal call = Render(seconds, [&](float t) {
        const float progress = t / seconds;
        // The bracket is 0 at the start, about 0.56 at three eighths and -1 at the end: with arch
        // 0.2 the pitch rises some 11 % and finishes 20 % low.
        const float pitch = hertz * (1 + arch * (4 * progress * (1 - progress) - progress));
        const float source = throat.Saw(pitch) + 0.7f * dice.Noise();
        return first(source) + 0.7f * second(source);
    });
    return Faded(call, seconds * 0.2f, seconds * 0.55f);
}

Signal Syllable(Dice& dice) {
    const float hertz = dice.Between(95, 250);
    return Voice(dice, hertz, dice.Between(0.1f, 0.32f), std::size(kVowels));
}

Signal Shout(Dice& dice) {
    const float hertz = dice.Between(190, 480);
    return Voice(dice, hertz, dice.Between(0.7f, 1.7f), kOpenVowels);
}

Signal Whistle(Dice& dice) {
    const float hertz = dice.Between(1900, 2900), seconds = dice.Between(0.3f, 0.8f);
    Oscillator lips;
    // Starts at 65 % of the pitch, slides most of the way up in a tenth of a second, then sags
    // with the square of time.
    const auto swoop = [&](float t) { return lips.Sine(hertz * (1 - 0.35f * Decay(t, 0.06f) - 0.2f * t * t)); };
    return Faded(Render(seconds, swoop), 0.04f, 0.12f);
}

Signal Ululation(Dice& dice) {
    const float hertz = dice.Between(850, 1150), trill = dice.Between(7, 9);
    Oscillator throat;
    Filter mouth = Filter::BandPass(1400, 1.5f);
    const auto call = [&](float t) {
        const float tongue = std::sin(kTau * trill * t);
        return mouth(throat.Saw(hertz * (1 + 0.07f * tongue))) * (0.7f + 0.3f * tongue);
    };
    return Faded(Render(1.5f, call), 0.15f, 0.5f);
}

Signal Applause(Dice& dice) {
    return Clap(static_cast<uint32_t>(dice.Between(1, 1e6f)));
}

/// Somewhere to scatter sounds about the stands.
class Stands {
public:
    /// Sounds begin anywhere in the first `onsetSeconds` of the take.
    Stands(float seconds, float onsetSeconds, uint32_t seed)
        : mix(2, Signal(SampleCount(seconds))), onsetSeconds(onsetSeconds), dice(seed) {}

    Stands& Add(int count, Signal (*sound)(Dice&), float gain) {
        for (int i = 0; i < count; ++i) {
            const size_t start = SampleCount(dice.Between(0, onsetSeconds));
            const float nearness = dice.Between(0.3f, 1), pan = dice.Noise();
            MixIntoLoop(mix, sound(dice), start, gain * nearness, pan);
        }
        return *this;
    }

    // Moves the mix out, so this has to be the last call on a Stands. Scaling comes after the
    // reverb, which makes the gains given to Add relative to one another.
    Channels Heard(float peak) { return Normalised(Reverberated(std::move(mix), 1.3f, 0.9f), peak); }

private:
    Channels mix;
    float onsetSeconds;
    Dice dice;
};

}  // namespace

Channels CalmCrowd() {
    return Stands(11, 11, 1).Add(1800, Syllable, 1).Add(10, Shout, 0.5f).Add(2, Whistle, 0.12f).Heard(0.16f);
}

Channels HypeCrowd() {
    Stands stands(9, 9, 2);
    stands.Add(330, Shout, 1).Add(420, Applause, 0.5f).Add(9, Whistle, 0.4f).Add(4, Ululation, 1.1f);
    return stands.Heard(0.22f);
}

Channels CrowdCheer() {
    Stands stands(3, 0.4f, 3);
    Channels cheer = stands.Add(70, Shout, 1).Add(4, Whistle, 0.6f).Add(2, Ululation, 1.6f).Heard(0.24f);
    // Reverberated treats the take as a loop and wraps its tail to the start; the fades give this
    // one-shot silent ends.
    for (Signal& channel : cheer) channel = Faded(std::move(channel), 0.05f, 0.8f);
    return cheer;
}

}  // namespace gravlin::synth
