/*
 * Adopts or makes four audio sources at creation, loads the profile's loops into three of them at
 * the start, and then each frame eases those toward the mix for the car's speed, drive command and
 * burnout. The fourth plays one-shots when the command crosses a trigger between two frames, or
 * drops away at a near standstill. The eased mix, the last command and the earliest time for the
 * next one-shot carry over from frame to frame.
 */
#include "vehicles/audio/vehicle_audio_controller.h"

#include "platform/scene/time.h"
#include "vehicles/audio/vehicle_audio_profile.h"
#include "vehicles/driving/vehicle_controller.h"

namespace gravlin {
namespace {

constexpr float kSettledSpeedKph = 2;
constexpr float kSettledCommand = 0.2f;

void PlaceInSpace(AudioSource& source, const VehicleAudioProfile& profile) {
    source.spatialBlend = profile.spatialBlend;
    source.rolloff = profile.rolloffMode;
    source.minDistance = profile.minDistance;
    source.maxDistance = profile.maxDistance;
}

// The exponential share makes the easing independent of frame rate and keeps it from overshooting:
// a sharpness of 10 over 0.02 s covers 1 - e^-0.2, about 18% of the gap.
void Ease(EngineLoops& values, const EngineLoops& targets, float sharpness) {
    const float share = 1 - std::exp(-sharpness * Time::Delta());
    values = {Lerp(values.idle, targets.idle, share), Lerp(values.driving, targets.driving, share),
              Lerp(values.highRev, targets.highRev, share)};
}

}  // namespace

void VehicleAudioController::OnCreate() {
    vehicle = Object().Get<VehicleController>();
    PrepareSource(idleSource, "IdleAudio", true);
    PrepareSource(drivingSource, "DrivingAudio", true);
    PrepareSource(highRevSource, "HighRevAudio", true);
    PrepareSource(oneShotSource, "VehicleOneShotAudio", false);
    // The one-shot source is placed here because `OnStart` places just the loops. It must come
    // after `PrepareSource`, which makes sure there is a source to dereference.
    PlaceInSpace(*oneShotSource, audioProfile ? *audioProfile : VehicleAudioProfile{.spatialBlend = 1});
}

// A source that was already set is kept, but its two flags are overwritten all the same. Starting
// the loops is left to `OnStart`, which loads their clips first.
void VehicleAudioController::PrepareSource(Ref<AudioSource>& source, const char* name, bool loop) {
    if (!source) source = &Object().AddChild(name).Add<AudioSource>();
    source->loop = loop;
    source->playOnEnable = false;
}

void VehicleAudioController::OnStart() {
    // The loops begin silent, in step with the zero volumes in `current`. The pitch set here lasts
    // until the first blended frame, which takes over from `current`.
    const auto loadLoop = [&](AudioSource* source, const std::shared_ptr<const AudioClip>& clip, float pitch) {
        if (!source) return;
        source->clip = clip;
        source->pitch = pitch;
        source->volume = 0;
        PlaceInSpace(*source, *audioProfile);
    };
    if (audioProfile) {
        loadLoop(idleSource, audioProfile->idleLoop, audioProfile->idlePitch);
        loadLoop(drivingSource, audioProfile->drivingLoop, audioProfile->drivingMinPitch);
        loadLoop(highRevSource, audioProfile->highRevLoop, audioProfile->highRevMinPitch);
    }
    // This runs without a profile too, so a source that came with its own clip can still be
    // started.
    for (const Ref<AudioSource>& source : {idleSource, drivingSource, highRevSource}) {
        if (!source || !playOnStart) continue;
        source->PlayUnlessPlaying();
        // A car that is put away and brought back finds its voice again.
        source->playOnEnable = true;
    }
}

void VehicleAudioController::OnFrame() {
    if (!vehicle || !audioProfile) return;
    BlendLoops();
    // A one-shot that falls due during the cooldown is dropped, not queued, as its crossing is not
    // seen again next frame. With the default 0.12 s, one played at 10.00 s holds back others
    // until 10.12 s.
    if (auto clip = DueOneShot(); clip && oneShotSource && Time::Now() >= nextAllowedOneShotTime) {
        oneShotSource->PlayOneShot(std::move(clip), audioProfile->masterVolume);
        nextAllowedOneShotTime = Time::Now() + audioProfile->oneShotCooldown;
    }
    // Has to follow `DueOneShot`, which compares the command with last frame's; set earlier, it
    // would hide every crossing.
    lastAcceleration = vehicle->currentAcceleration;
}

void VehicleAudioController::BlendLoops() {
    const EngineMix target =
        EngineMixFor(*audioProfile, vehicle->currentSpeed, vehicle->currentAcceleration, vehicle->burnoutIntensity);
    Ease(current.volumes, target.volumes, audioProfile->volumeSharpness);
    Ease(current.pitches, target.pitches, audioProfile->pitchSharpness);

    const auto apply = [&](AudioSource* source, float volume, float pitch) {
        if (!source) return;
        // The master volume is applied after the easing, so a change to it is heard at once.
        source->volume = volume * audioProfile->masterVolume;
        source->pitch = pitch;
    };
    apply(idleSource, current.volumes.idle, current.pitches.idle);
    apply(drivingSource, current.volumes.driving, current.pitches.driving);
    apply(highRevSource, current.volumes.highRev, current.pitches.highRev);
}

// Comparing two frames makes a held command sound once: with a trigger of 2.5, going from 1 to 3
// opens the throttle and going from 3 to 4 does not. A crossing whose clip is missing falls
// through to the next test, and null means nothing is due.
std::shared_ptr<const AudioClip> VehicleAudioController::DueOneShot() const {
    const VehicleAudioProfile& profile = *audioProfile;
    const float command = vehicle->currentAcceleration;
    const bool opened = command >= profile.accelerationTrigger && lastAcceleration < profile.accelerationTrigger;
    const bool closed = command <= profile.decelerationTrigger && lastAcceleration > profile.decelerationTrigger;
    // The speed must already be under 2 km/h in the frame in which the command falls from above
    // 0.2.
    const bool settled = vehicle->currentSpeed < kSettledSpeedKph && std::abs(command) < kSettledCommand &&
                         lastAcceleration > kSettledCommand;
    if (opened && profile.accelerationStart) return profile.accelerationStart;
    if (closed && profile.decelerationRelease) return profile.decelerationRelease;
    return settled ? profile.stopClip : nullptr;
}

}  // namespace gravlin
