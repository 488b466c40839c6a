#pragma once

namespace gravlin {

struct VehicleAudioProfile;

/// One number for each of an engine's three loops.
struct EngineLoops {
    float idle = 0;
    float driving = 0;
    float highRev = 0;
};

struct EngineMix {
    EngineLoops volumes;  ///< before the master volume
    EngineLoops pitches;
};

/// How the loops should sound for a car in this state. `burnout` is its intensity, 0..1.
EngineMix EngineMixFor(const VehicleAudioProfile& profile, float speedKph, float driveCommand, float burnout);

}  // namespace gravlin
