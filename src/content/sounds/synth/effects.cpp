/*
 * Adds reverb by running each channel through eight parallel echoes, with the second channel's
 * delays 1.3 ms longer so that the two tails differ.
 */
#include "content/sounds/synth/effects.h"

namespace gravlin::synth {
namespace {

/// Round trips with no common factor, so that the echoes never line up into a pitch.
constexpr float kWallSeconds[] = {0.0297f, 0.0371f, 0.0411f, 0.0437f, 0.0533f, 0.0619f, 0.0713f, 0.0839f};
constexpr float kStereoSpreadSeconds = 0.0013f;

Signal InRoom(Signal loop, float tailSeconds, float wet, float extraSeconds) {
    std::vector<Echo> walls;
    for (const float seconds : kWallSeconds) {
        // Feedback is set so that the echo falls to a thousandth in tailSeconds: a 0.0297 s trip
        // with a 1.3 s tail keeps about 0.85 per pass, before dulling.
        walls.emplace_back(seconds + extraSeconds, std::pow(0.001f, seconds / tailSeconds), 0.4f);
    }
    Filter noRumble = Filter::HighPass(220);
    return AroundLoop(std::move(loop), [&](float dry) {
        const float sent = noRumble(dry);
        float room = 0;
        // Subtracting the running sum alternates the signs of the walls.
        for (Echo& wall : walls) room = wall(sent) - room;
        return dry + room * wet / 4;
    });
}

}  // namespace

Channels Reverberated(Channels loop, float tailSeconds, float wet) {
    float extraSeconds = 0;
    for (Signal& channel : loop) {
        channel = InRoom(std::move(channel), tailSeconds, wet, extraSeconds);
        extraSeconds += kStereoSpreadSeconds;
    }
    return loop;
}

}  // namespace gravlin::synth
