#pragma once

#include "gameplay/arena/arena_ground_variant_swapper.h"
#include "gameplay/arena/arena_obstacle_manager.h"

/// The ground and the obstacles of each of the twenty events.
namespace gravlin::arena {

std::vector<GroundVariant> GroundVariants();
/// Plain tarmac, for an event without a ground of its own.
ObjectTemplate PlainGround();
std::vector<ObstacleLayoutPreset> ObstacleLayouts();

}  // namespace gravlin::arena
