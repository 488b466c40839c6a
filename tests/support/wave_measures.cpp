#include "support/wave_measures.h"

#include <algorithm>
#include <cmath>

namespace gravlin::WaveMeasures {

float Peak(const Samples& samples) {
    if (samples.empty()) return 0;
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max(-low, high);
}

float LargestStep(const Samples& stereo) {
    float largest = 0;
    for (size_t i = 2; i < stereo.size(); ++i) largest = std::max(largest, std::abs(stereo[i] - stereo[i - 2]));
    return largest;
}

}  // namespace gravlin::WaveMeasures
