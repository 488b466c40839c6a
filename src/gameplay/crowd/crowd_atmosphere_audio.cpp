/*
 * Crossfades two looping crowd beds by a smoothed intensity taken from the car's drift and speed,
 * and plays a cheer as a drift begins. The car comes from the spawner, either at start or through
 * its spawn event; until there is one, the beds play without being mixed.
 */
#include "gameplay/crowd/crowd_atmosphere_audio.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/time.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"

namespace gravlin {

void CrowdAtmosphereAudio::OnCreate() {
    for (AudioSource* source : {calmCrowdSource.Get(), hypeCrowdSource.Get(), cheerBurstSource.Get()}) {
        if (!source) continue;
        source->loop = true;
        source->playOnEnable = false;
        source->spatialBlend = 0;
    }
    // The cheer is one burst at the start of a drift; looped, it would roar on until the scene ends.
    if (cheerBurstSource) cheerBurstSource->loop = false;
}

void CrowdAtmosphereAudio::HandleVehicleSpawned(VehicleController* vehicle) {
    playerVehicle = vehicle;
}

void CrowdAtmosphereAudio::OnStart() {
    if (VehicleSpawnManager* spawner = VehicleSpawnManager::Instance()) {
        if (!playerVehicle) playerVehicle = spawner->SpawnedVehicle();
        spawner->OnVehicleSpawned.Subscribe(this, [this](VehicleController& car) { HandleVehicleSpawned(&car); });
    }
    for (AudioSource* bed : {calmCrowdSource.Get(), hypeCrowdSource.Get()})
        if (bed && bed->clip) bed->PlayUnlessPlaying();
}

void CrowdAtmosphereAudio::OnDestroy() {
    if (VehicleSpawnManager* spawner = VehicleSpawnManager::Instance()) spawner->OnVehicleSpawned.Unsubscribe(this);
}

void CrowdAtmosphereAudio::OnFrame() {
    if (!playerVehicle) return;
    Mix();
    CheerAtDriftStart();
}

void CrowdAtmosphereAudio::Mix() {
    const VehicleController& car = *playerVehicle;
    // Equal thresholds would divide by zero, so they count as no drift. With the defaults, a drift
    // amount of 0.365 gives 0.5.
    const float drift =
        driftFull == driftStart ? 0 : Clamp01((car.currentDriftAmount - driftStart) / (driftFull - driftStart));
    const float speed = Clamp01(car.currentSpeed / std::max(car.topSpeed, 1.0f));
    // Speed alone reaches no more than 0.35. A full drift adds 0.85, so the sum hits 1 from about
    // 43% of top speed.
    const float target = Clamp01(0.85f * drift + 0.35f * speed);
    // Closes a share of the gap each frame: 8% at 4/s and 0.02 s. The clamp stops a frame longer
    // than 0.25 s from overshooting the target.
    crowdIntensity += (target - crowdIntensity) * Clamp01(responseSpeed * Time::Delta());

    const float t = Clamp01(crowdIntensity);
    if (calmCrowdSource) {
        calmCrowdSource->volume = Lerp(calmVolume, 0.25f * calmVolume, t);
        calmCrowdSource->pitch = Lerp(calmPitch, 1.02f * calmPitch, t);
    }
    if (hypeCrowdSource) {
        hypeCrowdSource->volume = Lerp(0.05f * hypeVolume, hypeVolume, t);
        hypeCrowdSource->pitch = Lerp(0.98f * hypePitch, hypePitch, t);
    }
}

void CrowdAtmosphereAudio::CheerAtDriftStart() {
    const bool drifting = playerVehicle->isDrifting;
    // Needs the change from not drifting to drifting. A drift that begins during the cooldown gets
    // no late cheer, because wasDrifting is updated regardless.
    if (drifting && !wasDrifting && Time::Now() >= nextCheerTime) {
        if (cheerBurstSource && cheerBurstSource->clip) cheerBurstSource->Play();
        nextCheerTime = Time::Now() + cheerCooldown;
    }
    wasDrifting = drifting;
}

}  // namespace gravlin
