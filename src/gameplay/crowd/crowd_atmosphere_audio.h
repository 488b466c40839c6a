#pragma once

#include "platform/scene/component.h"

namespace gravlin {

class AudioSource;
class VehicleController;

/// The crowd as it is heard: a calm bed that gives way to a roar as player 1's car drifts deeper and goes faster,
/// and a cheer when a drift begins.
class CrowdAtmosphereAudio : public Component {
public:
    Ref<VehicleController> playerVehicle;
    Ref<AudioSource> calmCrowdSource;
    Ref<AudioSource> hypeCrowdSource;
    Ref<AudioSource> cheerBurstSource;

    float driftStart = 0.18f;  ///< drift amount that the crowd begins to notice
    float driftFull = 0.55f;   ///< drift amount that has it on its feet
    float responseSpeed = 4;   ///< 1/s
    float calmVolume = 0.75f;
    float calmPitch = 1;
    float hypeVolume = 1;
    float hypePitch = 1.05f;
    float cheerCooldown = 1.25f;  ///< s between two cheers at the least

    void HandleVehicleSpawned(VehicleController* vehicle);
    float CrowdIntensity() const { return crowdIntensity; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Mix();
    void CheerAtDriftStart();

    float crowdIntensity = 0;
    bool wasDrifting = false;
    double nextCheerTime = 0;  ///< game time, s
};

}  // namespace gravlin
