/*
 * Keeps a list of playbacks that runs on its own clock, with the device merely following it.
 * Sources add and end entries; each update begins new ones, advances the others, drops those that
 * have run out, and then lets the device free what is unused. Volume, pitch and pan are worked out
 * afresh from the source and the nearest listener on every update.
 */
#include "platform/audio/audio.h"

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/core/global.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"

namespace gravlin {
namespace {

constexpr float kMinPitch = 0.01f, kMaxPitch = 4;

float LoudnessAt(const AudioSource& source, float distance) {
    // Returning here also keeps a minimum distance of 0 from being divided by a distance of 0.
    // Past it, the logarithmic case with distances 1 and 500 gives 0.25 at 4 m, and stays at 0.002
    // from 500 m on.
    if (distance <= source.minDistance) return 1;
    if (source.rolloff == Rolloff::Linear) return 1 - Progress(source.minDistance, source.maxDistance, distance);
    return Clamp01(source.minDistance / std::min(distance, source.maxDistance));
}

}  // namespace

Audio& Audio::Current() {
    return Global<Audio>();
}

void Audio::SetOutput(AudioOutput output) {
    // The old device must close before another opens, as only one may be open. Its voices go with
    // it, so their names are cleared below, and the next update begins each playback again.
    device.reset();
    for (Playback& playback : playbacks) {
        playback.begun = false;
        playback.position = 0;
        playback.voice = AudioDevice::kNoVoice;
    }
    device = AudioDevice::Open(output);
    if (!device && output != AudioOutput::Silent) Log::Warning("[Audio] No sound device; playing in silence.");
}

void Audio::Update(float realSeconds) {
    for (Playback& playback : playbacks) Advance(playback, realSeconds);
    // A looping playback has been wrapped below its clip's length, so only the others end here.
    End([](const Playback& playback) { return playback.position >= playback.clip->Length(); });
    if (device) device->FreeUnused();
}

std::vector<float> Audio::Record(float seconds) {
    return device ? device->Render(RoundToInt(seconds * AudioDevice::kLoopbackRate)) : std::vector<float>{};
}

void Audio::End(const std::function<bool(const Playback&)>& which) {
    std::erase_if(playbacks, [&](const Playback& playback) {
        const bool ends = which(playback);
        // The voice must be stopped before its entry goes, as nothing else here holds its name.
        // The device ignores `kNoVoice`.
        if (ends && device) device->Stop(playback.voice);
        return ends;
    });
}

void Audio::Advance(Playback& playback, float realSeconds) {
    const Mix mix = MixOf(playback);
    // Beginning here, not in `Play`, lets the rest of that frame set the volume and pitch before anything is heard.
    if (!std::exchange(playback.begun, true)) {
        if (device) playback.voice = device->Play(playback.clip, mix);
        return;
    }
    playback.position += realSeconds * mix.pitch;
    if (mix.loop) playback.position = std::fmod(playback.position, playback.clip->Length());
    // A voice is only ever given by the open device and is cleared when the output changes, so
    // having one implies a device.
    if (playback.voice != AudioDevice::kNoVoice) device->Adjust(playback.voice, mix);
}

Mix Audio::MixOf(const Playback& playback) const {
    const AudioSource& source = *playback.source;
    // The lower pitch limit is above zero, so the position always moves forward and a clip that
    // does not loop comes to its end.
    Mix mix{.gain = Clamp01(source.volume) * playback.volumeScale * Clamp01(listenerVolume),
            .pitch = Clamp(source.pitch, kMinPitch, kMaxPitch),
            .loop = source.loop && !playback.isOneShot};
    if (source.spatialBlend <= 0 || listeners.empty()) return mix;

    const Vec3 position = source.Object().Position();
    const auto distanceTo = [&](const AudioListener* ears) { return Distance(ears->Object().Position(), position); };
    const AudioListener* nearest = std::ranges::min(listeners, {}, distanceTo);
    // Blending runs from flat to placed: a loudness of 0.25 at a blend of 0.5 scales the gain by
    // 0.625.
    mix.gain *= Lerp(1, LoudnessAt(source, distanceTo(nearest)), source.spatialBlend);
    mix.pan = Normalized(nearest->Object().PointToLocal(position)).x * Clamp01(source.spatialBlend);
    return mix;
}

}  // namespace gravlin
