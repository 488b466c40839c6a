#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace gravlin::synth {

constexpr int kSampleRate = 32000;  ///< Hz
constexpr float kTau = 2 * std::numbers::pi_v<float>;

/// One channel of sound, nominally within -1..1.
using Signal = std::vector<float>;

/// A finished sound: one channel, or left and right.
using Channels = std::vector<Signal>;

/// Repeatable randomness, so that every build bakes the same sounds.
class Dice {
public:
    explicit Dice(uint32_t seed) : state(seed * 2654435761u + 1) {}

    float Between(float low, float high) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return low + (high - low) * static_cast<float>(state >> 8) / (1 << 24);
    }
    float Noise() { return Between(-1, 1); }

private:
    uint32_t state;
};

/// A phase that follows a changing frequency without jumps.
class Oscillator {
public:
    float Sine(float hertz) { return std::sin(kTau * Advance(hertz)); }

    /// The corner of the ramp is rounded over one sample either side, which keeps high notes from aliasing.
    float Saw(float hertz);

private:
    float Advance(float hertz) {
        phase += hertz / kSampleRate;
        phase -= std::floor(phase);
        return phase;
    }

    float phase = 0;  ///< turns
};

inline size_t SampleCount(float seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

/// Samples `voice(t)` once for each instant of `seconds`, in order.
template <class Voice>
Signal Render(float seconds, Voice voice) {
    Signal signal(SampleCount(seconds));
    for (size_t i = 0; i < signal.size(); ++i) signal[i] = voice(static_cast<float>(i) / kSampleRate);
    return signal;
}

/// Falls from 1 to 1/e in `lifetime` seconds.
inline float Decay(float t, float lifetime) {
    return std::exp(-t / lifetime);
}

/// Adds `sound` to a loop from `start` on. What runs past the end comes round to the beginning, so there is no seam.
void MixIntoLoop(Signal& loop, const Signal& sound, size_t start, float gain = 1);

/// The same for a stereo loop; `pan` runs from -1 (left) to 1 (right).
void MixIntoLoop(Channels& loop, const Signal& sound, size_t start, float gain, float pan);

/// Ramps both ends to silence, so that the sound starts and stops without a click.
Signal Faded(Signal signal, float attackSeconds, float releaseSeconds);

/// Scales all channels together so that the loudest sample is `peak`.
Channels Normalised(Channels channels, float peak);

/// Rounds the peaks off; a higher `drive` sounds louder and dirtier.
Channels Saturated(Channels channels, float drive);

}  // namespace gravlin::synth
