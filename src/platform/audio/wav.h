#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"

namespace gravlin {

/// The clip as a 16-bit WAV file with the plain 44-byte header.
std::string EncodeWav(const AudioClip& clip);

/// Reads what `EncodeWav` writes; gives nothing for anything else.
std::shared_ptr<AudioClip> DecodeWav(std::string_view bytes, std::string name);

}  // namespace gravlin
