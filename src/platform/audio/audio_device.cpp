#include "platform/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace gravlin {
namespace {

constexpr float kSpeakerAngle = 0.52f;  ///< rad; a stereo mix is fully to one side by here

// Headphone filtering would colour the flat sounds. The loopback has no limiter, so that a test hears any overload.
constexpr ALCint kSpeakerSettings[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
constexpr ALCint kLoopbackSettings[] = {ALC_FORMAT_CHANNELS_SOFT,
                                        ALC_STEREO_SOFT,
                                        ALC_FORMAT_TYPE_SOFT,
                                        ALC_FLOAT_SOFT,
                                        ALC_FREQUENCY,
                                        AudioDevice::kLoopbackRate,
                                        ALC_OUTPUT_LIMITER_SOFT,
                                        ALC_FALSE,
                                        ALC_HRTF_SOFT,
                                        ALC_FALSE,
                                        0};

}  // namespace

struct AudioDevice::State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::vector<ALuint> voices;
    std::map<std::shared_ptr<const AudioClip>, ALuint> buffers;

    ALuint BufferOf(const std::shared_ptr<const AudioClip>& clip) {
        auto [entry, isNew] = buffers.try_emplace(clip);
        if (isNew) {
            alGenBuffers(1, &entry->second);
            alBufferData(entry->second, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                         clip->samples.data(), static_cast<ALsizei>(clip->samples.size() * sizeof(int16_t)),
                         clip->sampleRate);
        }
        return entry->second;
    }
};

std::unique_ptr<AudioDevice> AudioDevice::Open(AudioOutput output) {
    if (output == AudioOutput::Silent) return nullptr;
    const bool loopback = output == AudioOutput::Loopback;

    auto state = std::make_unique<State>();
    state->device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!state->device) return nullptr;
    state->context = alcCreateContext(state->device, loopback ? kLoopbackSettings : kSpeakerSettings);
    if (!state->context) {
        alcCloseDevice(state->device);
        return nullptr;
    }
    alcMakeContextCurrent(state->context);
    alDistanceModel(AL_NONE);
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(state)));
}

AudioDevice::AudioDevice(std::unique_ptr<State> state) : state(std::move(state)) {}

AudioDevice::~AudioDevice() {
    for (const ALuint voice : state->voices) alDeleteSources(1, &voice);
    for (const auto& [clip, buffer] : state->buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(state->context);
    alcCloseDevice(state->device);
}

AudioDevice::Voice AudioDevice::Play(const std::shared_ptr<const AudioClip>& clip, const Mix& mix) {
    ALuint voice = kNoVoice;
    alGenSources(1, &voice);
    if (voice == kNoVoice) return kNoVoice;
    state->voices.push_back(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(state->BufferOf(clip)));
    Adjust(voice, mix);
    alSourcePlay(voice);
    return voice;
}

void AudioDevice::Adjust(Voice voice, const Mix& mix) {
    alSourcef(voice, AL_GAIN, mix.gain);
    alSourcef(voice, AL_PITCH, mix.pitch);
    alSourcei(voice, AL_LOOPING, mix.loop);
    // The library's listener stays at its origin, facing its -z.
    alSource3f(voice, AL_POSITION, std::sin(mix.pan * kSpeakerAngle), 0, -std::cos(mix.pan * kSpeakerAngle));
}

void AudioDevice::Stop(Voice voice) {
    if (std::erase(state->voices, voice) > 0) alDeleteSources(1, &voice);
}

void AudioDevice::ForgetUnusedClips() {
    std::erase_if(state->buffers, [](const auto& entry) {
        const bool unused = entry.first.use_count() == 1;
        if (unused) alDeleteBuffers(1, &entry.second);
        return unused;
    });
}

std::vector<float> AudioDevice::Render(int frames) {
    std::vector<float> samples(static_cast<size_t>(frames) * 2);
    alcRenderSamplesSOFT(state->device, samples.data(), frames);
    return samples;
}

}  // namespace gravlin
