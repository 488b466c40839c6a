#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gravlin {

/// A decoded sound. Clips are shared as `std::shared_ptr<const AudioClip>` and never change once played.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;        ///< Hz
    int channels = 1;              ///< 1 or 2; only a mono clip can come from a direction
    std::vector<int16_t> samples;  ///< interleaved

    /// Seconds, at a pitch of 1.
    float Length() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate * channels); }
};

}  // namespace gravlin
