#include "game_state/music/global_soundtrack_manager.h"

#include "game_state/preference_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/net/downloads.h"
#include "platform/net/network_interfaces.h"
#include "platform/net/url.h"
#include "platform/storage/preferences.h"
#include "platform_client/bridge/tavrimo_game_bridge.h"
#include "platform_client/deployment_settings.h"

namespace gravlin {
namespace {

constexpr const char* kStationName = "Gravlin Radio";

}  // namespace

GlobalSoundtrackManager::GlobalSoundtrackManager()
    : tavrimoSoundsBaseUrl(DeploymentSettings::Current().platformBaseUrl + "/api/sounds/stream/") {}

void GlobalSoundtrackManager::PlayMainMenuMusic() {
    StopAllRoutines();
    if (musicSource) musicSource->volume = menuVolume;
    SwitchToClip(mainMenuTheme, true);
}

void GlobalSoundtrackManager::PlayForTheRun(std::shared_ptr<const AudioClip> clip) {
    if (musicSource) musicSource->volume = gameplayVolume;
    SwitchToClip(std::move(clip), true);
}

void GlobalSoundtrackManager::PlayGameplayMusic(std::string eventId) {
    currentEventId = std::move(eventId);
    StopAllRoutines();
    if (enableTavrimoSounds && NetworkInterfaces::CanReach(TrackUrl())) {
        StartRoutine(StreamTrack(TrackUrl()));
    } else {
        PlayForTheRun(defaultGameplayTheme);
    }
}

std::string GlobalSoundtrackManager::TrackUrl() const {
    if (const auto* bridge = TavrimoIntegration::TavrimoGameBridge::Instance())
        if (const std::optional<std::string> url = bridge->TryGetGameplayTrackUrl(currentEventId)) return *url;
    return tavrimoSoundsBaseUrl + (currentEventId.empty() ? "random" : Url::Escape(currentEventId));
}

Routine GlobalSoundtrackManager::StreamTrack(std::string url) {
    const auto clip = co_await Http::DownloadMp3(url, EventTitle());
    if (clip) {
        PlayForTheRun(*clip);
        Log::Info("[Tavrimo Sounds] Streaming track for event: {}", currentEventId);
    } else {
        Log::Info("[Tavrimo Sounds] Stream unavailable, falling back to built-in track.");
        PlayForTheRun(defaultGameplayTheme);
    }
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
    return musicSource && musicSource->clip ? musicSource->clip->name : EventTitle();
}

std::string GlobalSoundtrackManager::EventTitle() const {
    const std::string eventName = Preferences::GetText(keys::kActiveEventName, currentEventId);
    return eventName.empty() ? "Main Theme" : eventName;
}

}  // namespace gravlin
