#pragma once

#include <optional>
#include <vector>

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
    /// Of the music source while the menu theme plays; unset, the source keeps the volume its scene gave it.
    std::optional<float> menuVolume;
    /// While a run's track plays, which has to sit under the player's engine; unset, as `menuVolume`.
    std::optional<float> gameplayVolume;
    /// A new track comes in over this time while the one before it goes out, so that no change of music clicks.
    float crossFadeSeconds = 0.6f;

    void PlayMainMenuMusic();
    /// What is playing goes on until the stream has arrived or failed.
    void PlayGameplayMusic(std::string eventId);
    /// The clip that is playing already plays on, unannounced.
    void SwitchToClip(std::shared_ptr<const AudioClip> clip, bool loop);
    std::string GetDisplayNameForCurrentTrack() const;

    Event<const std::string& /*trackName*/, const std::string& /*stationName*/> OnTrackChanged;

private:
    /// Plays its first track before anything else starts, so that no start that asks for other music is overridden.
    int ExecutionOrder() const override { return -1001; }
    void OnCreate() override { ClaimPersistentInstance(); }
    void OnStart() override { PlayMainMenuMusic(); }
    void OnFrame() override;

    std::string TrackUrl() const;
    std::string EventTitle() const;
    Routine StreamTrack(std::string url);
    void PlayForTheRun(std::shared_ptr<const AudioClip> clip);
    void SetLevel(const std::optional<float>& level);
    /// Leaves the playing track to fade out on a source of its own, and takes up a silent one for the next.
    void BeginCrossFade();

    struct Outgoing {
        Ref<AudioSource> source;
        float fromVolume = 0;
    };

    std::string currentEventId;
    std::optional<float> sceneVolume;  ///< what the scene set on the music source
    float level = 1;                   ///< where the music source's volume is heading
    std::vector<Outgoing> outgoing;    ///< the tracks fading out, or done with and free for the next
};

}  // namespace gravlin
