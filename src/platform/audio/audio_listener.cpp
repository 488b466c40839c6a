/*
 * Enabled listeners register themselves with the shared audio, which mixes for the nearest one.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio.h"

namespace gravlin {

void AudioListener::OnEnable() {
    Audio::Current().listeners.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Audio::Current().listeners, this);
}

}  // namespace gravlin
