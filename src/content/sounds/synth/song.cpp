/*
 * Turns text patterns into a stereo loop by mixing rendered notes and hits at step positions, then
 * adds reverb, saturation and a final peak. Drum and Play parse their own notation and hand each
 * sound to Repeat, which places it in the listed runs of bars. Master comes last because it moves
 * the mix out.
 */
#include "content/sounds/synth/song.h"

#include <sstream>
#include <string>

#include "content/sounds/synth/effects.h"

namespace gravlin::synth {
namespace {

constexpr float kMasterDrive = 1.4f;
constexpr float kMasterPeak = 0.85f;

float NoteHertz(const std::string& name) {
    constexpr int kSemitonesFromA[] = {0, 2, -9, -7, -5, -4, -2};
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    // F#4 gives -4 + 1 + 0 = -3 semitones, about 370 Hz. C to G are negative because octave
    // numbers change at C. The octave must be one digit.
    const int semitones = kSemitonesFromA[name[0] - 'A'] + accidental + 12 * (name.back() - '4');
    return 440 * std::exp2(static_cast<float>(semitones) / 12);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(text)};
    for (std::string word; std::getline(stream, word, separator);) {
        if (!word.empty() && word != "|") words.push_back(word);
    }
    return words;
}

}  // namespace

Song::Song(float barSeconds, int stepsPerBar, int barCount)
    : stepSeconds(barSeconds / static_cast<float>(stepsPerBar)),
      stepsPerBar(stepsPerBar),
      mix(2, Signal(SampleCount(barSeconds * static_cast<float>(barCount)))) {}

void Song::Drum(const Signal& hit, Level level, std::string_view pattern, std::initializer_list<Bars> runs) {
    for (size_t step = 0; step < pattern.size(); ++step) {
        if (pattern[step] == '.') continue;
        // Characters other than 'X', 'x' and '.' count as ghosted strokes, so bar marks and spaces
        // don't belong in a drum pattern.
        const float force = pattern[step] == 'X' ? 1 : pattern[step] == 'x' ? 0.65f : 0.3f;
        Repeat(hit, {level.gain * force, level.pan}, step, pattern.size(), runs);
    }
}

void Song::Play(Instrument instrument, Level level, std::string_view notes, std::initializer_list<Bars> runs) {
    const std::vector<std::string> steps = Split(notes, ' ');
    for (size_t step = 0; step < steps.size(); ++step) {
        if (steps[step] == "." || steps[step] == "-") continue;
        // "G2 - - ." holds for 3 steps. The count stops at the end of the pattern and doesn't
        // wrap.
        size_t held = 1;
        while (step + held < steps.size() && steps[step + held] == "-") ++held;
        for (const std::string& note : Split(steps[step], '+')) {
            Repeat(instrument(NoteHertz(note), static_cast<float>(held) * stepSeconds), level, step, steps.size(),
                   runs);
        }
    }
}

void Song::Repeat(const Signal& sound, Level level, size_t step, size_t patternSteps,
                  std::initializer_list<Bars> runs) {
    for (const Bars& run : runs) {
        const auto first = static_cast<size_t>(run.first * stepsPerBar);
        const auto end = static_cast<size_t>((run.first + run.count) * stepsPerBar);
        // A run starts the pattern afresh and cuts it at its end, though the last sounds ring on.
        // With 12 steps a bar, "X.." over {4, 20} hits steps 48, 51 and so on to 285.
        for (size_t at = first + step; at < end; at += patternSteps) {
            const size_t start = SampleCount(static_cast<float>(at) * stepSeconds);
            MixIntoLoop(mix, sound, start, level.gain * touch.Between(0.88f, 1), level.pan);
        }
    }
}

Channels Song::Master(float reverbSeconds, float wet) && {
    return Normalised(Saturated(Reverberated(std::move(mix), reverbSeconds, wet), kMasterDrive), kMasterPeak);
}

}  // namespace gravlin::synth
