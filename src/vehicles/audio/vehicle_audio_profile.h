#pragma once

#include "platform/audio/audio_source.h"

namespace gravlin {

/// The voice of one family of engines. Any clip may be missing.
struct VehicleAudioProfile {
    std::shared_ptr<const AudioClip> idleLoop;
    std::shared_ptr<const AudioClip> drivingLoop;
    std::shared_ptr<const AudioClip> highRevLoop;  ///< also carries the burnout
    std::shared_ptr<const AudioClip> accelerationStart;
    std::shared_ptr<const AudioClip> decelerationRelease;
    std::shared_ptr<const AudioClip> stopClip;

    float spatialBlend = 0.15f;
    Rolloff rolloffMode = Rolloff::Logarithmic;
    float minDistance = 12;  ///< m
    float maxDistance = 80;  ///< m

    float masterVolume = 1;
    float idleVolume = 0.85f;
    float drivingVolume = 0.9f;
    float highRevVolume = 0.95f;

    float idlePitch = 1;
    float drivingMinPitch = 0.9f;
    float drivingMaxPitch = 1.35f;
    float highRevMinPitch = 1.05f;
    float highRevMaxPitch = 1.65f;

    float driveFullSpeed = 120;         ///< km/h at which the driving loop is at its fullest
    float highRevSpeed = 170;           ///< km/h, likewise for the high-rev loop
    float accelerationTrigger = 2.5f;   ///< drive command
    float decelerationTrigger = -2.5f;  ///< drive command
    float volumeSharpness = 10;         ///< 1/s
    float pitchSharpness = 10;          ///< 1/s
    float oneShotCooldown = 0.12f;      ///< s
};

}  // namespace gravlin
