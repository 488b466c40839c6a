#pragma once

#include "platform/scene/singleton.h"

namespace gravlin {

struct AudioClip;
class AudioSource;

/// The one music player: the menu theme, and for a run the event's streamed track or else the built-in theme.
class GlobalSoundtrackManager : public Component, public Singleton<GlobalSoundtrackManager> {
public:
    Ref<AudioSource> musicSource;
    std::shared_ptr<const AudioClip> mainMenuTheme;
    std::shared_ptr<const AudioClip> defaultGameplayTheme;

    void PlayMainMenuMusic();
    void PlayGameplayMusic(std::string eventId);
    /// The clip that is playing already plays on, unannounced.
    void SwitchToClip(std::shared_ptr<const AudioClip> clip, bool loop);
    std::string GetDisplayNameForCurrentTrack() const;

    Event<const std::string& /*trackName*/, const std::string& /*stationName*/> OnTrackChanged;

private:
    void OnCreate() override { ClaimPersistentInstance(); }
    void OnStart() override { PlayMainMenuMusic(); }

    std::string currentEventId;
};

}  // namespace gravlin
