#pragma once

#include <functional>

#include "platform/audio/audio_device.h"

namespace gravlin {

class AudioListener;
class AudioSource;

/// Everything that is sounding, and the device, if there is one, that it is heard through.
class Audio {
public:
    static Audio& Current();

    float listenerVolume = 1;  ///< 0..1, over every sound

    /// What is playing begins again on the new output. One that cannot be opened leaves the game silent.
    void SetOutput(AudioOutput output);
    /// Once a frame, after everything has moved.
    void Update(float realSeconds);
    /// The next stretch of the `Loopback` output: left and right interleaved at `AudioDevice::kLoopbackRate`.
    std::vector<float> Record(float seconds);

private:
    friend class AudioListener;
    friend class AudioSource;

    struct Playback {
        const AudioSource* source = nullptr;  ///< ends its playbacks when it is disabled
        std::shared_ptr<const AudioClip> clip;
        bool isOneShot = false;
        float volumeScale = 1;

        bool begun = false;
        float position = 0;  ///< s into the clip
        AudioDevice::Voice voice = AudioDevice::kNoVoice;
    };

    void End(const std::function<bool(const Playback&)>& which);
    void Advance(Playback& playback, float realSeconds);
    Mix MixOf(const Playback& playback) const;

    std::unique_ptr<AudioDevice> device;
    std::vector<Playback> playbacks;
    std::vector<const AudioListener*> listeners;
};

}  // namespace gravlin
