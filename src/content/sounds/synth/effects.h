#pragma once

#include <algorithm>

#include "content/sounds/synth/signal.h"

namespace gravlin::synth {

/// A two-pole filter. `q` is its resonance: 0.7 is flat, 10 rings.
class Filter {
public:
    static Filter LowPass(float hertz, float q = 0.7f) { return {hertz, q, 1, 0, 0}; }
    static Filter BandPass(float hertz, float q) { return {hertz, q, 0, 1 / q, 0}; }
    static Filter HighPass(float hertz, float q = 0.7f) { return {hertz, q, 0, 0, 1}; }

    float operator()(float input) {
        const float high = (input - (gain + damping) * bandState - lowState) / (1 + gain * (gain + damping));
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        bandState = gain * high + band;
        lowState = gain * band + low;
        return lowShare * low + bandShare * band + highShare * high;
    }

private:
    Filter(float hertz, float q, float low, float band, float high)
        : gain(std::tan(kTau / 2 * hertz / kSampleRate)),
          damping(1 / q),
          lowShare(low),
          bandShare(band),
          highShare(high) {}

    float gain, damping;
    float lowShare, bandShare, highShare;
    float lowState = 0, bandState = 0;
};

/// A sound bouncing between two ends: an exhaust pipe, a string, a wall across the arena.
class Echo {
public:
    /// `dullness` (0..1) is how much of the treble each bounce loses.
    Echo(float seconds, float feedback, float dullness)
        : line(SampleCount(seconds)), feedback(feedback), dullness(dullness) {}

    /// Takes one sample and gives what comes back at that instant.
    float operator()(float input) {
        const float returned = line[cursor];
        dulled += (returned - dulled) * (1 - dullness);
        line[cursor] = input + dulled * feedback;
        if (++cursor == line.size()) cursor = 0;
        return returned;
    }

private:
    Signal line;
    float feedback, dullness;
    size_t cursor = 0;
    float dulled = 0;
};

/// Runs an effect over a loop that has already been playing, so that its tail carries across the loop point.
template <class Effect>
Signal AroundLoop(Signal loop, Effect effect) {
    const size_t warmUp = std::min(loop.size(), SampleCount(4));
    for (size_t i = loop.size() - warmUp; i < loop.size(); ++i) effect(loop[i]);
    for (float& sample : loop) sample = effect(sample);
    return loop;
}

/// Puts a loop in a space that takes `tailSeconds` to fall silent; `wet` is the share of it that is heard.
Channels Reverberated(Channels loop, float tailSeconds, float wet);

}  // namespace gravlin::synth
