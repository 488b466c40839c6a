#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace gravlin {

/// How loudness falls between a source's two distances.
enum class Rolloff { Logarithmic, Linear };

/// Plays clips from its object's position. Sound keeps real time, whatever the time scale, and stops when the source
/// is disabled. It starts and ends at the same moments with or without a sound card.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    bool playOnEnable = false;
    float volume = 1;        ///< 0..1
    float pitch = 1;         ///< playback speed
    float spatialBlend = 0;  ///< 0 plays flat, 1 fully from where the object is
    Rolloff rolloff = Rolloff::Logarithmic;
    float minDistance = 1;    ///< m; nearer than this it is at full loudness
    float maxDistance = 500;  ///< m; beyond this it falls no further

    /// Plays `clip` from its beginning, in place of the one that was playing.
    void Play();
    void PlayUnlessPlaying();
    /// Plays `sound` once, on top of whatever else this source is playing.
    void PlayOneShot(std::shared_ptr<const AudioClip> sound, float volumeScale = 1);
    /// Stops the one-shots too.
    void Stop();
    /// One-shots count.
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

}  // namespace gravlin
