#include "game_state/music/global_soundtrack_manager.h"

#include "game_state/preference_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/net/downloads.h"
#include "platform/net/network_interfaces.h"
#include "platform/net/url.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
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
    SetLevel(menuVolume);
    SwitchToClip(mainMenuTheme, true);
}

void GlobalSoundtrackManager::PlayForTheRun(std::shared_ptr<const AudioClip> clip) {
    SetLevel(gameplayVolume);
    SwitchToClip(std::move(clip), true);
}

void GlobalSoundtrackManager::SetLevel(const std::optional<float>& wanted) {
    if (!musicSource) return;
    if (!sceneVolume) sceneVolume = musicSource->volume;
    level = wanted.value_or(*sceneVolume);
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
    if (!sceneVolume) SetLevel(std::nullopt);
    if (musicSource->IsPlaying()) {
        BeginCrossFade();
    } else {
        musicSource->volume = level;
    }
    musicSource->Stop();
    musicSource->clip = std::move(clip);
    musicSource->loop = loop;
    musicSource->Play();
    OnTrackChanged.Raise(GetDisplayNameForCurrentTrack(), kStationName);
}

void GlobalSoundtrackManager::BeginCrossFade() {
    std::erase_if(outgoing, [](const Outgoing& fade) { return !fade.source; });
    auto free = std::ranges::find_if(outgoing, [](const Outgoing& fade) { return !fade.source->IsPlaying(); });
    if (free == outgoing.end()) {
        AudioSource& spare = musicSource->Object().Add<AudioSource>();
        spare.spatialBlend = musicSource->spatialBlend;
        outgoing.push_back({.source = &spare});
        free = std::prev(outgoing.end());
    }
    AudioSource& next = *free->source;
    free->source = musicSource;
    free->fromVolume = musicSource->volume;
    musicSource = &next;
    musicSource->volume = 0;
}

void GlobalSoundtrackManager::OnFrame() {
    // Real time: the music changes as quickly while the game is paused.
    const float share = crossFadeSeconds > 0 ? Time::RealDelta() / crossFadeSeconds : 1;
    if (musicSource) {
        const float span = std::max({level, musicSource->volume, 0.01f});
        musicSource->volume = Approach(musicSource->volume, level, share * span);
    }
    for (Outgoing& fade : outgoing) {
        if (!fade.source || !fade.source->IsPlaying()) continue;
        fade.source->volume = Approach(fade.source->volume, 0, share * fade.fromVolume);
        if (fade.source->volume <= 0) fade.source->Stop();
    }
}

std::string GlobalSoundtrackManager::GetDisplayNameForCurrentTrack() const {
    return musicSource && musicSource->clip ? musicSource->clip->name : EventTitle();
}

std::string GlobalSoundtrackManager::EventTitle() const {
    const std::string eventName = Preferences::GetText(keys::kActiveEventName, currentEventId);
    return eventName.empty() ? "Main Theme" : eventName;
}

}  // namespace gravlin
