#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace gravlin::Morvenda::RoadBuilder {

/// Sways one plant about the pose that it had when this was created.
class MorvendaFoliageWind : public Component {
public:
    float amplitude = 0.35f;
    float speed = 1.2f;      ///< rad/s
    float phaseOffset = 0;   ///< rad; drawn at creation
    float maxDistance = 80;  ///< m from the main camera beyond which it keeps still

    void Configure(float windAmplitude, float windSpeed) {
        amplitude = windAmplitude;
        speed = windSpeed;
    }

private:
    void OnCreate() override;
    void OnAfterFrame() override;

    Pose rest;
};

}  // namespace gravlin::Morvenda::RoadBuilder
