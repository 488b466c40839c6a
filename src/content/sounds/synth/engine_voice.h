#pragma once

#include <span>
#include <string_view>

#include "content/sounds/synth/signal.h"

namespace gravlin::synth {

/// What gives a family of cars its voice.
struct EngineVoice {
    std::string_view family;
    int cylinders = 4;
    float idleRpm = 850;
    float drivingRpm = 3000;     ///< at a playback pitch of 1
    float unevenness = 0.2f;     ///< how much the cylinders differ; a V8's burble is all unevenness
    float pipeSeconds = 0.004f;  ///< round trip of the exhaust; longer is deeper
    float brightness = 1400;     ///< Hz; what the silencer lets through
    float rasp = 0.3f;           ///< rush of gas with each firing
    float clatter = 0;           ///< diesel knock
    bool turbo = false;          ///< lifting off vents the boost; otherwise the exhaust crackles
};

std::span<const EngineVoice> EngineVoices();

Channels IdleLoop(const EngineVoice& engine);
Channels DrivingLoop(const EngineVoice& engine);
Channels HighRevLoop(const EngineVoice& engine);
Channels ThrottleBlip(const EngineVoice& engine);
Channels LiftOff(const EngineVoice& engine);
Channels SettleToIdle(const EngineVoice& engine);

}  // namespace gravlin::synth
