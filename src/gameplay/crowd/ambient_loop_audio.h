#pragma once

#include "platform/scene/component.h"

namespace gravlin {

class AudioSource;

/// Plays the audio source on its object as a flat, steady loop.
class AmbientLoopAudio : public Component {
public:
    float volume = 0.6f;
    bool playOnStart = true;

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<AudioSource> source;
};

}  // namespace gravlin
