/*
 * Provides the band-limited saw and the buffer operations: wrapping mixes, fades, peak scaling and
 * soft clipping. Mixing changes the loop in place, while the others take their signal by value and
 * return it, so that callers can chain them and move buffers through.
 */
#include "content/sounds/synth/signal.h"

#include <algorithm>

namespace gravlin::synth {

float Oscillator::Saw(float hertz) {
    const float step = hertz / kSampleRate;
    // Advance must run before phase is tested. The corrections meet at 0 on both sides of the
    // reset; at 0 Hz step is 0 and neither branch divides by it.
    const float ramp = 2 * Advance(hertz) - 1;
    if (phase < step) return ramp + std::pow(1 - phase / step, 2.0f);
    if (phase > 1 - step) return ramp - std::pow(1 - (1 - phase) / step, 2.0f);
    return ramp;
}

void MixIntoLoop(Signal& loop, const Signal& sound, size_t start, float gain) {
    // The loop must not be empty, since the remainder would divide by zero.
    size_t at = start % loop.size();
    for (const float sample : sound) {
        loop[at] += sample * gain;
        if (++at == loop.size()) at = 0;
    }
}

void MixIntoLoop(Channels& loop, const Signal& sound, size_t start, float gain, float pan) {
    // Maps pan to a quarter turn, so the squared gains sum to 1: centre gives about 0.707 on both
    // sides.
    const float angle = (pan + 1) * kTau / 8;
    MixIntoLoop(loop[0], sound, start, gain * std::cos(angle));
    MixIntoLoop(loop[1], sound, start, gain * std::sin(angle));
}

Signal Faded(Signal signal, float attackSeconds, float releaseSeconds) {
    const size_t attack = std::min(SampleCount(attackSeconds), signal.size());
    const size_t release = std::min(SampleCount(releaseSeconds), signal.size());
    for (size_t i = 0; i < attack; ++i) signal[i] *= static_cast<float>(i) / static_cast<float>(attack);
    for (size_t i = 0; i < release; ++i) {
        signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(release);
    }
    return signal;
}

Channels Normalised(Channels channels, float peak) {
    // The tiny floor keeps silence from causing a division by zero.
    float loudest = 1e-9f;
    for (const Signal& channel : channels) {
        for (const float sample : channel) loudest = std::max(loudest, std::abs(sample));
    }
    for (Signal& channel : channels) {
        for (float& sample : channel) sample *= peak / loudest;
    }
    return channels;
}

Channels Saturated(Channels channels, float drive) {
    channels = Normalised(std::move(channels), drive);
    for (Signal& channel : channels) {
        for (float& sample : channel) sample = std::tanh(sample);
    }
    return channels;
}

}  // namespace gravlin::synth
