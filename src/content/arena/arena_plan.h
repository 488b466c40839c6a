#pragma once

#include <vector>

#include "platform/core/math.h"

/// The measurements of the arena, which is centred on the origin with its tarmac at y = 0. Lengths are in metres.
namespace gravlin::arena {

inline constexpr Vec2 kPitchHalfSize{85, 65};
inline constexpr float kPitchCornerRadius = 32;
inline constexpr Vec2 kGroundsHalfSize{115, 95};  ///< everything but the landscape lies inside this
inline constexpr float kGateHalfWidth = 8;        ///< the two gates are on the x axis
inline constexpr float kTyreWallGive = 0.6f;      ///< m that the tyres yield to a car that runs into them

/// A place on the edge of the pitch, or `outward` metres outside it, that faces the pitch.
/// `lap` runs clockwise from 0 in the middle of the north side, through 0.25 at the east gate, to 1.
Pose OnEdge(float lap, float outward = 0);
/// The length of that line.
float EdgeLength(float outward = 0);
/// Places about `spacing` apart along that line, from one gate's side to the other's and back.
std::vector<Pose> AlongEdge(float spacing, float outward = 0);

struct Board {
    Pose pose;  ///< of its centre; its face looks along the pose's z
    Vec2 size;
};

/// Where the platform's adverts hang, in the banner shape that the ad server sends; the arena builds their frames.
std::vector<Board> AdBoardPoses();
std::vector<Pose> CrowdCameraPoses();
Pose JudgeCameraPose();

inline constexpr const char* kCircuitEvent = "tavrimo_esports_live";
inline constexpr float kCircuitWidth = 22;
/// The gates of that event's circuit in the order of a lap, each facing the way the cars go. The last is the finish.
std::vector<Pose> CircuitGates();

/// In a street event the gates stand open and a township takes the landscape's place.
bool IsStreetEvent(std::string_view eventId);

}  // namespace gravlin::arena
