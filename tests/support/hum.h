#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"

namespace gravlin {

/// A loud, low hum like an idling engine's: forty whole waves a second, so that it loops without a seam.
std::shared_ptr<const AudioClip> Hum();

}  // namespace gravlin
