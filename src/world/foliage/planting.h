#pragma once

#include "world/foliage/foliage_layer_definition.h"

namespace gravlin {
class Random;
class SceneObject;
}  // namespace gravlin

namespace gravlin::Morvenda::RoadBuilder {

/// Draws one of the layer's templates, then a scale, and plants it at `localPose` under `parent`. False for an empty
/// entry, and for a template that fails, which is logged under `logTag` and leaves nothing behind.
bool PlantFrom(const FoliageLayerDefinition& layer, Random& random, Pose localPose, SceneObject* parent, bool sways,
               std::string_view logTag);

}  // namespace gravlin::Morvenda::RoadBuilder
