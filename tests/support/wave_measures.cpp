/*
 * Reads the samples of a float WAV file and measures their peak and their steps.
 */
#include "support/wave_measures.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/storage/files.h"

namespace gravlin::WaveMeasures {

float Peak(const Samples& samples) {
    if (samples.empty()) return 0;
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max(-low, high);
}

float LargestStep(const Samples& stereo) {
    float largest = 0;
    // Two back is the same channel: 0.1, 0.9, 0.2, 0.8 has steps of 0.1, not 0.8.
    for (size_t i = 2; i < stereo.size(); ++i) largest = std::max(largest, std::abs(stereo[i] - stereo[i - 2]));
    return largest;
}

Samples ReadFloatWave(const std::filesystem::path& path) {
    const auto bytes = Files::Read(path);
    if (!bytes || bytes->size() < 12 || bytes->compare(0, 4, "RIFF") != 0 || bytes->compare(8, 4, "WAVE") != 0)
        return {};
    uint16_t bitsPerSample = 0;
    for (size_t chunk = 12; chunk + 8 <= bytes->size();) {
        uint32_t size = 0;
        std::memcpy(&size, bytes->data() + chunk + 4, sizeof size);
        const size_t body = chunk + 8;
        if (bytes->compare(chunk, 4, "fmt ") == 0 && body + 16 <= bytes->size()) {
            std::memcpy(&bitsPerSample, bytes->data() + body + 14, sizeof bitsPerSample);
        } else if (bytes->compare(chunk, 4, "data") == 0) {
            // The format chunk has to come before the data; otherwise this is still 0 and the
            // result is empty.
            if (bitsPerSample != 32) return {};
            Samples samples((bytes->size() - body) / sizeof(float));
            std::memcpy(samples.data(), bytes->data() + body, samples.size() * sizeof(float));
            return samples;
        }
        // Chunks are padded to an even length: a size of 5 moves on by 6 bytes from the body.
        chunk = body + size + size % 2;
    }
    return {};
}

}  // namespace gravlin::WaveMeasures
