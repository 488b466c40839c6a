#pragma once

#include "platform/scene/singleton.h"

namespace gravlin {

struct AudioClip;
class AudioSource;

/// The one music player: the menu theme, and for a run the event's streamed track or else the built-in theme.
class GlobalSoundtrackManager : public Component, public Singleton<GlobalSoundtrackManager> {
public:
    GlobalSoundtrackManager();

    Ref<AudioSource> musicSource;
    std::shared_ptr<const AudioClip> mainMenuTheme;
    std::shared_ptr<const AudioClip> defaultGameplayTheme;
    std::string tavrimoSoundsBaseUrl;  ///< an event id follows it
    bool enableTavrimoSounds = true;
    float menuVolume = 1;      ///< of the music source while the menu theme plays
    float gameplayVolume = 1;  ///< while a run's track plays, which has to sit under the player's engine

    void PlayMainMenuMusic();
    /// What is playing goes on until the stream has arrived or failed.
    void PlayGameplayMusic(std::string eventId);
    /// The clip that is playing already plays on, unannounced.
    void SwitchToClip(std::shared_ptr<const AudioClip> clip, bool loop);
    std::string GetDisplayNameForCurrentTrack() const;

    Event<const std::string& /*trackName*/, const std::string& /*stationName*/> OnTrackChanged;

private:
    void OnCreate() override { ClaimPersistentInstance(); }
    void OnStart() override { PlayMainMenuMusic(); }

    std::string TrackUrl() const;
    std::string EventTitle() const;
    Routine StreamTrack(std::string url);
    void PlayForTheRun(std::shared_ptr<const AudioClip> clip);

    std::string currentEventId;
};

}  // namespace gravlin
