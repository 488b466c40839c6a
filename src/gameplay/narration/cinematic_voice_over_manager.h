#pragma once

#include <string>

#include "platform/scene/component.h"

namespace gravlin {

class AudioSource;

/// Plays an event's spoken introduction from the platform. Without it the run simply starts in silence.
class CinematicVoiceOverManager : public Component {
public:
    CinematicVoiceOverManager();

    Ref<AudioSource> cinematicVoiceAudioSource;
    std::string audioUrlForSounds;  ///< an event id and ".mp3" follow it
    std::string playOnStart;        ///< the event whose intro plays as the scene starts; empty: none

    /// Calls do not cancel each other: the intro that arrives last is the one left playing.
    void PlayEventVoiceOver(const std::string& eventId) { StartRoutine(StreamVoiceOverAudio(eventId)); }

private:
    void OnStart() override {
        if (!playOnStart.empty()) PlayEventVoiceOver(playOnStart);
    }

    Routine StreamVoiceOverAudio(std::string eventId);
};

}  // namespace gravlin
