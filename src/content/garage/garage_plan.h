#pragma once

/// The room, in metres about the turntable. It is seen from the side of low z, where it has no wall.
namespace gravlin::garage_plan {

inline constexpr float kLeftWall = -13;
inline constexpr float kRightWall = 8.5f;
inline constexpr float kBackWall = 7;
inline constexpr float kOpenSide = -12;
inline constexpr float kCeiling = 5.6f;

/// The roller door in the back wall.
inline constexpr float kDoorLeft = -7.4f;
inline constexpr float kDoorRight = -2.2f;
inline constexpr float kDoorTop = 3.3f;

inline constexpr float kTurntableRadius = 3.1f;
inline constexpr float kTurntableHeight = 0.12f;

}  // namespace gravlin::garage_plan
