#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace gravlin {

enum class AudioOutput {
    Silent,
    Speakers,
    Loopback,  ///< mixes only when asked to, into memory, so that a test can listen
};

/// How one playing clip is heard at this moment.
struct Mix {
    float gain = 1;
    float pitch = 1;
    float pan = 0;  ///< -1 left to 1 right
    bool loop = false;
};

/// The sound card, or its stand-in. One may be open at a time.
class AudioDevice {
public:
    static constexpr int kLoopbackRate = 44100;  ///< Hz

    /// Names a clip being played, until it is stopped.
    using Voice = unsigned;
    static constexpr Voice kNoVoice = 0;

    /// Gives nothing for `Silent`, or when there is no such device.
    static std::unique_ptr<AudioDevice> Open(AudioOutput output);
    ~AudioDevice();

    /// Gives `kNoVoice` when the device has none to spare.
    Voice Play(const std::shared_ptr<const AudioClip>& clip, const Mix& mix);
    void Adjust(Voice voice, const Mix& mix);
    /// Fades the voice out over the next few milliseconds, so that a wave cut off mid-swing does not click. It is
    /// freed by a `FreeUnused` after that.
    void Stop(Voice voice);

    /// Once a frame: frees the voices that have faded out and the device's copies of clips that nothing else holds any
    /// more.
    void FreeUnused();

    /// The next `frames` of a loopback device's mix: left and right interleaved, not limited to -1..1.
    std::vector<float> Render(int frames);

private:
    struct State;
    explicit AudioDevice(std::unique_ptr<State> state);

    std::unique_ptr<State> state;
};

}  // namespace gravlin
