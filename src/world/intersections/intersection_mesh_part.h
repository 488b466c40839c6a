#pragma once

#include "platform/scene/component.h"

namespace gravlin::Morvenda::RoadBuilder {

/// Says what a piece of a junction model is, so that it can take the profile's material for that.
class IntersectionMeshPart : public Component {
public:
    enum class PartType { Asphalt, Markings, Curbs, Sidewalk, Traffic, Median, Terrain, Other };

    PartType partType = PartType::Other;
    bool lockMaterial = false;

    bool CanSwapMaterial() const { return !lockMaterial && partType != PartType::Other; }
};

}  // namespace gravlin::Morvenda::RoadBuilder
