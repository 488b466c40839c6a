/*
 * Downloads an event's narration as an MP3 and plays it on the assigned source; a failed download
 * is logged and nothing plays.
 */
#include "gameplay/narration/cinematic_voice_over_manager.h"

#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/net/downloads.h"
#include "platform/net/url.h"
#include "platform_client/deployment_settings.h"

namespace gravlin {

CinematicVoiceOverManager::CinematicVoiceOverManager()
    : audioUrlForSounds(DeploymentSettings::Current().platformBaseUrl + "/static/audio/intros/") {}

// The id is taken by value because the routine outlives the call that starts it, and it is used
// again after the download.
Routine CinematicVoiceOverManager::StreamVoiceOverAudio(std::string eventId) {
    const auto clip = co_await Http::DownloadMp3(audioUrlForSounds + Url::Escape(eventId) + ".mp3", eventId);
    if (!clip) {
        Log::Warning("[Cinematic Audio] Could not load voiceover stream, defaulting to silent text: {}", clip.Error());
    } else if (cinematicVoiceAudioSource) {
        cinematicVoiceAudioSource->clip = *clip;
        cinematicVoiceAudioSource->Play();
        Log::Info("[Cinematic Audio] Streaming voice narration clip for event: {}", eventId);
    }
}

}  // namespace gravlin
