/*
 * Turns calls on a source into entries in the shared playback list, which the next audio update
 * begins. A source counts as playing from the moment its entry is added.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio.h"

namespace gravlin {

void AudioSource::Play() {
    // The earlier clip ends even if there is no new one to play; one-shots carry on.
    Audio::Current().End([this](const Audio::Playback& other) { return other.source == this && !other.isOneShot; });
    if (clip && IsLive()) Audio::Current().playbacks.push_back({.source = this, .clip = clip});
}

void AudioSource::PlayUnlessPlaying() {
    if (!IsPlaying()) Play();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> sound, float volumeScale) {
    if (!sound || !IsLive()) return;
    Audio::Current().playbacks.push_back(
        {.source = this, .clip = std::move(sound), .isOneShot = true, .volumeScale = volumeScale});
}

void AudioSource::Stop() {
    Audio::Current().End([this](const Audio::Playback& playback) { return playback.source == this; });
}

bool AudioSource::IsPlaying() const {
    return std::ranges::count(Audio::Current().playbacks, this, &Audio::Playback::source) > 0;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

}  // namespace gravlin
