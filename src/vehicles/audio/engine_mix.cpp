/*
 * Turns speed, drive command and burnout into a volume and a pitch for each loop. It keeps no
 * state between calls, so smoothing is the caller's job.
 */
#include "vehicles/audio/engine_mix.h"

#include "platform/core/math.h"
#include "vehicles/audio/vehicle_audio_profile.h"

namespace gravlin {
namespace {

constexpr float kFaintestBurnout = 0.05f;

}  // namespace

EngineMix EngineMixFor(const VehicleAudioProfile& profile, float speedKph, float driveCommand, float burnout) {
    const float speed = Clamp01(speedKph / std::max(profile.driveFullSpeed, 1.0f));
    const float revs = Clamp01(speedKph / std::max(profile.highRevSpeed, 1.0f));
    const float throttle = Progress(0, profile.accelerationTrigger, std::max(driveCommand, 0.0f));
    // The sign is turned round so that a negative command counts as lift: -1.25 against the
    // default trigger of -2.5 gives 0.5.
    const float lift = Progress(0, std::abs(profile.decelerationTrigger), -driveCommand);
    const float burnVolume = burnout > kFaintestBurnout ? 0.55f * burnout : 0;
    const float burnPitch = burnout > kFaintestBurnout ? 0.6f * burnout : 0;

    // At rest in a full burnout `burnVolume` is 0.55, so with the default profile the high-rev
    // loop sounds at 0.55, idle drops to 0.685 and driving to 0.9 × 0.15 × 0.45, about 0.06.
    const EngineLoops volumes{
        .idle = Clamp01((1 - 0.85f * speed) * profile.idleVolume + 0.08f * lift - 0.3f * burnVolume),
        .driving = Clamp01(profile.drivingVolume * (0.15f + 0.85f * speed) * (1 - burnVolume)),
        .highRev = Clamp01(burnVolume + profile.highRevVolume * revs * (0.2f + 0.8f * throttle)),
    };
    const EngineLoops pitches{
        .idle = profile.idlePitch + 0.04f * speed + 0.5f * burnPitch,
        .driving = Lerp(profile.drivingMinPitch, profile.drivingMaxPitch, 0.85f * speed + 0.2f * throttle) + burnPitch,
        .highRev =
            Lerp(profile.highRevMinPitch, profile.highRevMaxPitch, 0.75f * revs + 0.4f * throttle) + 1.5f * burnPitch,
    };
    return {volumes, pitches};
}

}  // namespace gravlin
