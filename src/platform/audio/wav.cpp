/*
 * Converts clips to and from one exact WAV layout, a fixed header followed by the raw 16-bit
 * samples. Both directions build the header through `HeaderFor`: encoding writes it, and decoding
 * accepts a file only if its header equals the one that encoding would write for the same
 * channels, rate and sample count.
 */
#include "platform/audio/wav.h"

#include <bit>
#include <cstring>

namespace gravlin {
namespace {

static_assert(std::endian::native == std::endian::little, "the header and samples are copied as they lie in memory");

// The defaults are the fields that never vary; `HeaderFor` fills in the others. Order and sizes
// are the file layout itself, so a new or reordered member changes the format.
struct WavHeader {
    char riff[4] = {'R', 'I', 'F', 'F'};
    uint32_t bytesAfterThis = 0;
    char waveAndFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    uint32_t formatBytes = 16;
    uint16_t integerEncoding = 1;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint32_t bytesPerSecond = 0;
    uint16_t bytesPerFrame = 0;
    uint16_t bitsPerSample = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    uint32_t dataBytes = 0;

    bool operator==(const WavHeader&) const = default;
};
static_assert(sizeof(WavHeader) == 44);

WavHeader HeaderFor(uint16_t channels, uint32_t sampleRate, size_t sampleCount) {
    const auto dataBytes = static_cast<uint32_t>(sampleCount * sizeof(int16_t));
    const auto bytesPerFrame = static_cast<uint16_t>(channels * sizeof(int16_t));
    // 36 is the 44-byte header less the 8 bytes up to the end of this field. 100 stereo frames at
    // 44100 Hz are 200 samples: 400 data bytes, 436 here, 4 bytes per frame and 176400 per second.
    return {.bytesAfterThis = dataBytes + 36,
            .channels = channels,
            .sampleRate = sampleRate,
            .bytesPerSecond = sampleRate * bytesPerFrame,
            .bytesPerFrame = bytesPerFrame,
            .dataBytes = dataBytes};
}

}  // namespace

std::string EncodeWav(const AudioClip& clip) {
    const WavHeader header =
        HeaderFor(static_cast<uint16_t>(clip.channels), static_cast<uint32_t>(clip.sampleRate), clip.samples.size());
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(reinterpret_cast<const char*>(clip.samples.data()), header.dataBytes);
    return bytes;
}

std::shared_ptr<AudioClip> DecodeWav(std::string_view bytes, std::string name) {
    WavHeader header;
    if (bytes.size() <= sizeof header) return nullptr;
    std::memcpy(&header, bytes.data(), sizeof header);
    bytes.remove_prefix(sizeof header);

    // Sized by the bytes at hand, not by the length the header claims.
    std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
    if (header.channels < 1 || header.channels > 2 || header.sampleRate == 0 || samples.empty()) return nullptr;
    // Comparing every field refuses other encodings, bit depths and extra chunks in one step. It
    // also ties `dataBytes` to the sample count, which keeps the copy below inside both buffers.
    if (header != HeaderFor(header.channels, header.sampleRate, samples.size())) return nullptr;
    std::memcpy(samples.data(), bytes.data(), header.dataBytes);
    return std::make_shared<AudioClip>(
        AudioClip{std::move(name), static_cast<int>(header.sampleRate), header.channels, std::move(samples)});
}

}  // namespace gravlin
