#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace gravlin::Morvenda::RoadBuilder {

/// Publishes the wind every frame as "_WindTime", "_WindDirection" and "_WindParams", for shaders that bend plants.
class MorvendaFoliageWindManager : public Component {
public:
    /// Bends each vertex by its v coordinate, which is its height in metres above the plant's root.
    static constexpr char kWindShader[] = "Morvenda/FoliageWind";

    Vec3 windDirection{1, 0, 0.5f};
    float windSpeed = 1.2f;  ///< rad/s
    float windAmplitude = 0.35f;

    /// The oldest manager, or none.
    static MorvendaFoliageWindManager* Instance();
    static MorvendaFoliageWindManager& EnsureInstance();

private:
    void OnFrame() override;
};

}  // namespace gravlin::Morvenda::RoadBuilder
