#pragma once

#include "platform/scene/scene_object.h"

namespace gravlin::Morvenda::RoadBuilder {

/// A point of a junction model where a road attaches.
class IntersectionSocket : public Component {
public:
    float defaultRoadWidth = 8;  ///< m that the model leaves for the road
    Vec3 localDirection = kForward;

    Vec3 GetWorldPosition() const { return Object().Position(); }
    Vec3 GetWorldDirection() const { return Object().DirectionToWorld(localDirection); }
};

}  // namespace gravlin::Morvenda::RoadBuilder
