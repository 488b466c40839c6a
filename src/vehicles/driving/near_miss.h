#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/scene/scene_object.h"

namespace gravlin {

/// How far it is from the car to the origin of the nearest solid object with one of the tags, if that is less than
/// `radius`. The car's own parts never count.
std::optional<float> DistanceToNearMiss(const SceneObject& car, float radius, LayerMask layers,
                                        std::span<const std::string> tags);

}  // namespace gravlin
