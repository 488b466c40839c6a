#pragma once

#include <vector>

/// Measures of a recorded mix, as the loopback device renders it.
namespace gravlin::WaveMeasures {

using Samples = std::vector<float>;

/// The largest magnitude of any sample.
float Peak(const Samples& samples);

/// The largest jump from one sample to the next in either channel (left and right come interleaved): a click stands
/// out where the sound's own are small.
float LargestStep(const Samples& stereo);

}  // namespace gravlin::WaveMeasures
