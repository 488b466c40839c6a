/*
 * Each frame takes the car's share of its top speed and eases pitch and volume toward the points
 * that share marks between their minimums and maximums. Creation finds the car and the source, and
 * the start plays the loop if there is a clip; without one, the frames do nothing.
 */
#include "vehicles/audio/engine_audio.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/time.h"
#include "vehicles/driving/vehicle_controller.h"

namespace gravlin {

void EngineAudio::OnCreate() {
    if (!vehicle) vehicle = Object().GetAbove<VehicleController>();
    audioSource = &Object().GetOrAdd<AudioSource>();
    audioSource->loop = true;
    audioSource->playOnEnable = false;
    currentPitch = minPitch;
    currentVolume = minVolume;
}

void EngineAudio::OnStart() {
    if (!audioSource || !audioSource->clip) return;
    audioSource->PlayUnlessPlaying();
    // A car that is put away and brought back finds its voice again.
    audioSource->playOnEnable = true;
}

void EngineAudio::OnFrame() {
    if (!vehicle || !audioSource || !audioSource->clip) return;
    // The floor of 1 avoids dividing by a zero top speed; 60 of 120 gives 0.5, a target pitch of
    // 1.4 by default.
    const float share = Clamp01(vehicle->currentSpeed / std::max(vehicle->topSpeed, 1.0f));
    currentPitch = Lerp(currentPitch, Lerp(minPitch, maxPitch, share), pitchLerpSpeed * Time::Delta());
    currentVolume = Lerp(currentVolume, Lerp(minVolume, maxVolume, share), volumeLerpSpeed * Time::Delta());
    audioSource->pitch = currentPitch;
    audioSource->volume = currentVolume;
}

}  // namespace gravlin
