/*
 * Renders single notes and drum hits sample by sample. Pitched strikes are mostly sums of decaying
 * sine modes, the sustained voices are filtered saws, and the rattles and claps are filtered noise
 * shaped by decays. Where the pitch moves, an Oscillator carries the phase between samples; Mode
 * needs only t because its pitch is fixed. Noise is seeded per call, so the same arguments give
 * the same sound.
 */
#include "content/sounds/synth/instruments.h"

#include "content/sounds/synth/effects.h"

namespace gravlin::synth {
namespace {

/// One mode of a struck bar or key. Modes too high for the sample rate are left out.
float Mode(float t, float hertz, float lifetime) {
    return hertz < kSampleRate * 0.45f ? std::sin(kTau * hertz * t) * Decay(t, lifetime) : 0;
}

/// Renders a note and takes the clicks off both ends.
template <class Voice>
Signal Struck(float seconds, Voice voice) {
    return Faded(Render(seconds, voice), 0.001f, 0.03f);
}

}  // namespace

// The unnamed length keeps the signature that Instrument needs; the note rings for 1.4 s
// regardless.
Signal Mbira(float hertz, float) {
    Dice dice(7);
    Filter bottleTops = Filter::BandPass(4200, 1.5f);
    return Struck(1.4f, [&](float t) {
        const float key = Mode(t, hertz, 0.38f);
        // The rattle sounds only on crests of the key above 0.25, so it stops after about half a
        // second, when the fundamental has decayed to that level.
        const float buzz = bottleTops(dice.Noise()) * std::max(key - 0.25f, 0.0f);
        return key + 0.12f * Mode(t, hertz * 2, 0.2f) + 0.3f * Mode(t, hertz * 5.9f, 0.045f) + 0.35f * buzz;
    });
}

Signal Marimba(float hertz, float) {
    return Struck(1.1f, [&](float t) {
        return Mode(t, hertz, 0.28f) + 0.4f * Mode(t, hertz * 4, 0.06f) + 0.15f * Mode(t, hertz * 9.9f, 0.015f);
    });
}

Signal Guitar(float hertz, float seconds) {
    constexpr int kHarmonics = 10;
    constexpr float kPluckPoint = 0.14f;  // along the string; near the bridge is bright
    return Struck(seconds + 0.1f, [&](float t) {
        float string = 0;
        for (float n = 1; n <= kHarmonics; ++n) {
            // A harmonic with a node near the pluck point is weak: for n = 7 the sine is about
            // 0.06. Higher harmonics also die sooner, from a lifetime of 0.38 s at n = 1 to 0.1 s
            // at n = 10.
            string += std::sin(kTau / 2 * n * kPluckPoint) / n * Mode(t, hertz * n, 0.55f / (1 + 0.45f * n));
        }
        return std::tanh(1.6f * string);
    });
}

Signal Horn(float hertz, float seconds) {
    Oscillator first, second;
    Filter mellow = Filter::LowPass(hertz * 2.2f), brassy = Filter::LowPass(std::min(hertz * 6, 6000.0f), 1.2f);
    const Signal note = Render(seconds + 0.05f, [&](float t) {
        const float scoop = 1 - 0.03f * Decay(t, 0.025f);
        const float vibrato = 1 + 0.006f * std::sin(kTau * 5.5f * t) * (1 - Decay(t, 0.3f));
        const float lips = first.Saw(hertz * scoop * vibrato) + 0.7f * second.Saw(hertz * scoop * 1.004f);
        // The brassy share starts at 1 and settles towards 0.4. Both filters run on each sample so
        // that their states stay current.
        return 0.5f * std::lerp(mellow(lips), brassy(lips), 0.4f + 0.6f * Decay(t, 0.15f));
    });
    return Faded(note, 0.015f, 0.07f);
}

Signal Pad(float hertz, float seconds) {
    Oscillator flat, centre, sharp;
    Filter soften = Filter::LowPass(1100);
    const Signal note = Render(seconds + 0.35f, [&](float) {
        // At 220 Hz the outer saws sit at about 219.1 and 221.1 Hz, which gives a slow beat of
        // around one a second against the centre.
        return soften(flat.Saw(hertz * 0.996f) + centre.Saw(hertz) + sharp.Saw(hertz * 1.005f)) / 3;
    });
    return Faded(note, 0.25f, 0.5f);
}

Signal Bass(float hertz, float seconds) {
    return Struck(seconds + 0.02f, [&](float t) {
        return Mode(t, hertz, 0.9f) + 0.5f * Mode(t, hertz * 2, 0.35f) + 0.25f * Mode(t, hertz * 3, 0.14f) +
               0.12f * Mode(t, hertz * 5, 0.05f);
    });
}

Signal LogDrum(float hertz, float seconds) {
    Oscillator body;
    return Struck(seconds + 0.04f, [&](float t) {
        const float knock = body.Sine(hertz * (1 + 0.6f * Decay(t, 0.012f))) + 0.6f * Mode(t, hertz * 2, 0.09f);
        return std::tanh(2.4f * knock * Decay(t, 0.22f));
    });
}

Signal Kick() {
    Oscillator skin;
    // Drops from 180 Hz towards 50, passing 98 Hz after 22 ms.
    return Struck(0.3f, [&](float t) { return skin.Sine(50 + 130 * Decay(t, 0.022f)) * Decay(t, 0.1f); });
}

Signal Snare() {
    Dice dice(3);
    Filter wires = Filter::BandPass(3800, 0.6f);
    return Struck(0.22f, [&](float t) { return wires(dice.Noise()) * Decay(t, 0.05f) + 0.6f * Mode(t, 195, 0.035f); });
}

Signal Clap(uint32_t seed) {
    constexpr float kHandGap = 0.009f;  // s between the three pairs of hands
    Dice dice(seed);
    Filter palms = Filter::BandPass(dice.Between(1100, 1900), 1.6f);
    return Struck(0.2f, [&](float t) {
        // Three bursts, at 0, 9 and 18 ms: fmod restarts the short decay once, then the last burst
        // gets the longer one.
        const float level = t < 2 * kHandGap ? Decay(std::fmod(t, kHandGap), 0.004f) : Decay(t - 2 * kHandGap, 0.035f);
        return 2.5f * palms(dice.Noise()) * level;
    });
}

Signal Hat(float ringSeconds) {
    Dice dice(5);
    Filter sizzle = Filter::HighPass(7500, 1.2f);
    return Struck(ringSeconds * 4 + 0.03f, [&](float t) { return sizzle(dice.Noise()) * Decay(t, ringSeconds); });
}

Signal Hosho() {
    Dice dice(9);
    Filter gourd = Filter::BandPass(5200, 1.1f);
    // The difference of the decays is 0 at the start and greatest after about 11 ms, which gives a
    // soft attack.
    return Struck(0.14f, [&](float t) { return 3 * gourd(dice.Noise()) * (Decay(t, 0.026f) - Decay(t, 0.006f)); });
}

Signal Conga(float hertz) {
    Oscillator skin;
    return Struck(0.3f, [&](float t) {
        return skin.Sine(hertz * (1 + 0.2f * Decay(t, 0.015f))) * Decay(t, 0.07f) + 0.4f * Mode(t, hertz * 2.3f, 0.02f);
    });
}

Signal Beep(float hertz, float seconds) {
    const Signal tone = Render(seconds, [&](float t) {
        return Mode(t, hertz, seconds) + 0.3f * Mode(t, hertz * 2, seconds / 2) +
               0.2f * Mode(t, hertz * 3, seconds / 3);
    });
    return Faded(tone, 0.004f, seconds * 0.4f);
}

}  // namespace gravlin::synth
