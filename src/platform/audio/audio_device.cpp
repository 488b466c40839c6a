#include "platform/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <thread>

namespace gravlin {
namespace {

constexpr float kSpeakerAngle = 0.52f;  ///< rad; a stereo mix is fully to one side by here
/// The longest that closing waits for the fades, should the device have stopped mixing.
constexpr std::chrono::milliseconds kLongestCloseFade{250};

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
    /// A stopped voice, still sounding until its fade has been mixed. It holds its clip, whose buffer it plays.
    struct Fade {
        ALuint voice;
        std::shared_ptr<const AudioClip> clip;
        ALCint64SOFT silentAfter;  ///< ns of device time
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    ALCint64SOFT mixingPeriod = 0;  ///< ns; none for the loopback, which mixes only when asked to
    std::map<ALuint, std::shared_ptr<const AudioClip>> voices;
    std::vector<Fade> fades;
    std::map<std::shared_ptr<const AudioClip>, ALuint> buffers;

    /// How much the device has mixed, ns.
    ALCint64SOFT Clock() const {
        ALCint64SOFT clock = 0;
        alcGetInteger64vSOFT(device, ALC_DEVICE_CLOCK_SOFT, 1, &clock);
        return clock;
    }

    /// Closing the device ends its output from one sample to the next, which clicks as a deleted voice does. So what
    /// still sounds is faded as `Stop` fades it, and closing waits until the fades have been mixed and, with the
    /// device's latency, heard. The loopback mixes nothing after it closes, so nothing of it is heard cut.
    void FadeOutBeforeClosing() {
        if (mixingPeriod == 0 || (voices.empty() && fades.empty())) return;
        for (const auto& [voice, clip] : voices) alSourcef(voice, AL_GAIN, 0);
        ALCint64SOFT silentAfter = Clock() + 2 * mixingPeriod;
        for (const Fade& fade : fades) silentAfter = std::max(silentAfter, fade.silentAfter);
        const auto giveUp = std::chrono::steady_clock::now() + kLongestCloseFade;
        // The clock and the latency, ns: the latter is how long a mixed sample takes to reach the speakers.
        ALCint64SOFT heard[2] = {};
        do {
            std::this_thread::sleep_for(std::chrono::nanoseconds(mixingPeriod / 4));
            alcGetInteger64vSOFT(device, ALC_DEVICE_CLOCK_LATENCY_SOFT, 2, heard);
        } while (heard[0] - heard[1] <= silentAfter && std::chrono::steady_clock::now() < giveUp);
    }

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
    ALCint periodsPerSecond = 0;
    alcGetIntegerv(state->device, ALC_REFRESH, 1, &periodsPerSecond);
    if (periodsPerSecond > 0) state->mixingPeriod = 1'000'000'000 / periodsPerSecond;
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(state)));
}

AudioDevice::AudioDevice(std::unique_ptr<State> state) : state(std::move(state)) {}

AudioDevice::~AudioDevice() {
    state->FadeOutBeforeClosing();
    for (const auto& [voice, clip] : state->voices) alDeleteSources(1, &voice);
    for (const State::Fade& fade : state->fades) alDeleteSources(1, &fade.voice);
    for (const auto& [clip, buffer] : state->buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(state->context);
    alcCloseDevice(state->device);
}

AudioDevice::Voice AudioDevice::Play(const std::shared_ptr<const AudioClip>& clip, const Mix& mix) {
    ALuint voice = kNoVoice;
    alGenSources(1, &voice);
    if (voice == kNoVoice) return kNoVoice;
    state->voices.emplace(voice, clip);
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
    auto stopped = state->voices.extract(voice);
    if (!stopped) return;
    ALint sounding = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &sounding);
    if (sounding != AL_PLAYING) {
        alDeleteSources(1, &voice);
        return;
    }
    // Deleting a voice silences it from one sample to the next, which clicks, while a change of gain is ramped across
    // a whole mixing period. The change lands at the start of the next period, which may begin up to one period from
    // now; the loopback mixes only when asked to, and ramps it across the first stretch that it mixes.
    alSourcef(voice, AL_GAIN, 0);
    state->fades.push_back(
        {.voice = voice, .clip = std::move(stopped.mapped()), .silentAfter = state->Clock() + 2 * state->mixingPeriod});
}

void AudioDevice::FreeUnused() {
    const ALCint64SOFT now = state->Clock();
    std::erase_if(state->fades, [&](const State::Fade& fade) {
        const bool silent = now > fade.silentAfter;
        if (silent) alDeleteSources(1, &fade.voice);
        return silent;
    });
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
