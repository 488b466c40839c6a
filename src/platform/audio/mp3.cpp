/*
 * Decodes MP3 bytes held in memory into a clip of 16-bit samples. The decoder is set up and fed
 * all the bytes at once, then read block by block until it reports anything but success.
 */
#include "platform/audio/mp3.h"

#include <mpg123.h>

#include <array>
#include <span>

namespace gravlin {
namespace {

using Decoder = std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)>;

Decoder OpenDecoder(std::string_view bytes) {
    Decoder decoder(mpg123_new(nullptr, nullptr), mpg123_delete);
    if (!decoder) return decoder;
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_SKIP_ID3V2, 0);

    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    // Clearing the formats and then allowing only 16-bit mono or stereo, at each rate the library
    // lists, makes its output fit the `int16_t` block and the clip's channel count.
    mpg123_format_none(decoder.get());
    for (const long rate : std::span(rates, rateCount)) {
        mpg123_format(decoder.get(), rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    }

    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (mpg123_open_feed(decoder.get()) != MPG123_OK || mpg123_feed(decoder.get(), data, bytes.size()) != MPG123_OK) {
        decoder.reset();
    }
    return decoder;
}

}  // namespace

std::shared_ptr<const AudioClip> DecodeMp3(std::string_view bytes, std::string name, size_t maxSamples) {
    const Decoder decoder = OpenDecoder(bytes);
    long rate = 0;
    int channels = 0, encoding = 0;
    if (!decoder || mpg123_getformat(decoder.get(), &rate, &channels, &encoding) != MPG123_OK) return nullptr;

    auto clip = std::make_shared<AudioClip>(AudioClip{std::move(name), static_cast<int>(rate), channels, {}});
    std::array<int16_t, 16384> block;
    // A clip has one format, so a change of format ends it just as the end of the data does.
    for (int status = MPG123_OK; status == MPG123_OK;) {
        size_t byteCount = 0;
        status = mpg123_read(decoder.get(), block.data(), sizeof block, &byteCount);
        // The read that ends the loop may still deliver samples, so they are added before the
        // status is tested.
        const size_t count = byteCount / sizeof(int16_t);
        // The limit counts the samples of both channels and is checked before the clip grows, so
        // an oversized file is refused whole, not cut short.
        if (clip->samples.size() + count > maxSamples) return nullptr;
        clip->samples.insert(clip->samples.end(), block.data(), block.data() + count);
    }
    clip->samples.shrink_to_fit();
    return clip->samples.empty() ? nullptr : clip;
}

}  // namespace gravlin
