#pragma once

#include "platform/scene/component.h"

namespace gravlin {

class AudioSource;
class VehicleController;

/// The plain engine sound: the one loop of the source on its object, rising with the car's share of its top speed.
class EngineAudio : public Component {
public:
    Ref<VehicleController> vehicle;  ///< found on this object or above it when not set
    float minPitch = 0.8f;
    float maxPitch = 2;
    float minVolume = 0.25f;
    float maxVolume = 1;
    float pitchLerpSpeed = 6;   ///< 1/s
    float volumeLerpSpeed = 4;  ///< 1/s

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Ref<AudioSource> audioSource;
    float currentPitch = 0;
    float currentVolume = 0;
};

}  // namespace gravlin
