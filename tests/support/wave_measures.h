#pragma once

#include <filesystem>
#include <vector>

/// Measures of a recorded mix, as the loopback device renders it.
namespace gravlin::WaveMeasures {

using Samples = std::vector<float>;

/// The largest magnitude of any sample.
float Peak(const Samples& samples);

/// The largest jump from one sample to the next in either channel (left and right come interleaved): a click stands
/// out where the sound's own are small.
float LargestStep(const Samples& stereo);

/// The samples of a 32-bit float WAV file, as the sound library's wave output writes one, channels interleaved; none
/// when it is not such a file. Samples after the size that the header gives are read too, in case it was not closed.
Samples ReadFloatWave(const std::filesystem::path& path);

}  // namespace gravlin::WaveMeasures
