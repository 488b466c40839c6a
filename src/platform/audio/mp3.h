#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"

namespace gravlin {

/// About twelve minutes of stereo at 44.1 kHz. A small file can decode to far more than it weighs.
constexpr size_t kMaxDecodedSamples = 64'000'000;

/// Decodes a whole MPEG audio file. Gives nothing when the bytes hold no audio or more than `maxSamples` of it.
std::shared_ptr<const AudioClip> DecodeMp3(std::string_view bytes, std::string name,
                                           size_t maxSamples = kMaxDecodedSamples);

}  // namespace gravlin
