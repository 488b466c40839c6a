#pragma once

#include <initializer_list>
#include <string_view>

#include "content/sounds/synth/instruments.h"

namespace gravlin::synth {

/// A run of bars. A pattern shorter than the run repeats.
struct Bars {
    int first = 0;
    int count = 1;
};

/// Where a player stands in the mix.
struct Level {
    float gain = 1;
    float pan = 0;  ///< -1 left to 1 right
};

/// A step sequencer that writes a seamless stereo loop.
class Song {
public:
    Song(float barSeconds, int stepsPerBar, int barCount);

    /// One character a step: 'X' accented, 'x' plain, 'o' ghosted, '.' silent.
    void Drum(const Signal& hit, Level level, std::string_view pattern, std::initializer_list<Bars> runs);

    /// One word a step: a note ("F#4", "Bb2"), a chord ("C4+E4"), "-" to hold it or "." to rest. "|" is for the eye.
    void Play(Instrument instrument, Level level, std::string_view notes, std::initializer_list<Bars> runs);

    Channels Master(float reverbSeconds, float wet) &&;

private:
    /// Places `sound` at `step` of each repeat of a pattern of `patternSteps`.
    void Repeat(const Signal& sound, Level level, size_t step, size_t patternSteps, std::initializer_list<Bars> runs);

    float stepSeconds;
    int stepsPerBar;
    Channels mix;
    Dice touch{11};  ///< no two strokes are equally hard
};

}  // namespace gravlin::synth
