/*
 * Builds a clip holding a 40 Hz sine wave, with as many samples as the loopback rate.
 */
#include "support/hum.h"

#include <cmath>

#include "platform/audio/audio_device.h"
#include "platform/core/math.h"

namespace gravlin {

std::shared_ptr<const AudioClip> Hum() {
    auto clip = std::make_shared<AudioClip>(AudioClip{.name = "hum", .sampleRate = AudioDevice::kLoopbackRate});
    clip->samples.resize(AudioDevice::kLoopbackRate);
    // The peak of 30000 stays below the 16-bit limit of 32767.
    for (size_t i = 0; i < clip->samples.size(); ++i)
        clip->samples[i] = static_cast<int16_t>(
            30000 * std::sin(2 * kPi * 40 * static_cast<float>(i) / static_cast<float>(AudioDevice::kLoopbackRate)));
    return clip;
}

}  // namespace gravlin
