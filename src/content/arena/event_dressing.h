#pragma once

#include "gameplay/arena/arena_ground_variant_swapper.h"
#include "gameplay/arena/arena_obstacle_manager.h"

#include <array>

/// The ground and the obstacles of each of the twenty events.
namespace gravlin::arena {

/// Places where an event's paint and its obstacles meet.
namespace spots {
/// The middle of the pitch, which a held drift circles at about 38 m.
inline constexpr Vec3 kMiddle{0, 0, 5};
inline constexpr std::array<Vec3, 6> kClippingPoints{
    {{-52, 0, 22}, {-20, 0, 46}, {20, 0, 46}, {52, 0, 22}, {40, 0, -20}, {-40, 0, -20}}};
inline constexpr std::array<Vec3, 3> kDonutPosts{{{-34, 0, 12}, {34, 0, 12}, {0, 0, 30}}};
inline constexpr std::array<Vec3, 5> kSmokePosts{{{-40, 0, 24}, {0, 0, 38}, {40, 0, 24}, {-20, 0, -8}, {20, 0, -8}}};
/// The two loops of a figure of eight.
inline constexpr std::array<Vec3, 2> kEightLoops{{{-34, 0, 10}, {34, 0, 10}}};
}  // namespace spots

std::vector<GroundVariant> GroundVariants();
/// Plain tarmac, for an event without a ground of its own.
ObjectTemplate PlainGround();
std::vector<ObstacleLayoutPreset> ObstacleLayouts();

}  // namespace gravlin::arena
