#pragma once

#include "platform/scene/component.h"
#include "vehicles/audio/engine_mix.h"

namespace gravlin {

struct AudioClip;
class AudioSource;
class VehicleController;

/// Sounds the engine of the car on its object: three blended loops, and one-shots as the throttle opens and closes.
class VehicleAudioController : public Component {
public:
    std::shared_ptr<const VehicleAudioProfile> audioProfile;
    /// A source that is not set is made, on a child object.
    Ref<AudioSource> idleSource, drivingSource, highRevSource, oneShotSource;
    bool playOnStart = true;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void PrepareSource(Ref<AudioSource>& source, const char* name, bool loop);
    void BlendLoops();
    std::shared_ptr<const AudioClip> DueOneShot() const;

    Ref<VehicleController> vehicle;
    EngineMix current;  ///< starts at nothing, so the engine swells and bends up as it comes to life
    float lastAcceleration = 0;
    double nextAllowedOneShotTime = 0;  ///< game time, s
};

}  // namespace gravlin
