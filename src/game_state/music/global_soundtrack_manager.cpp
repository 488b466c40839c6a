#include "game_state/music/global_soundtrack_manager.h"

#include "game_state/preference_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/storage/preferences.h"

namespace gravlin {
namespace {

constexpr const char* kStationName = "Gravlin Radio";

}  // namespace

void GlobalSoundtrackManager::PlayMainMenuMusic() {
    StopAllRoutines();
    SwitchToClip(mainMenuTheme, true);
}

void GlobalSoundtrackManager::PlayGameplayMusic(std::string eventId) {
    currentEventId = std::move(eventId);
    StopAllRoutines();
    SwitchToClip(defaultGameplayTheme, true);
}

void GlobalSoundtrackManager::SwitchToClip(std::shared_ptr<const AudioClip> clip, bool loop) {
    if (!musicSource || (musicSource->clip == clip && musicSource->IsPlaying())) return;
    musicSource->Stop();
    musicSource->clip = std::move(clip);
    musicSource->loop = loop;
    musicSource->Play();
    OnTrackChanged.Raise(GetDisplayNameForCurrentTrack(), kStationName);
}

std::string GlobalSoundtrackManager::GetDisplayNameForCurrentTrack() const {
    if (musicSource && musicSource->clip) return musicSource->clip->name;
    const std::string eventName = Preferences::GetText(keys::kActiveEventName, currentEventId);
    return eventName.empty() ? "Main Theme" : eventName;
}

}  // namespace gravlin
