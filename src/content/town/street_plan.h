#pragma once

// The township's streets as a driver knows them, in world space. North is +z and east +x. All tarmac is level at y = 0,
// every street has one lane each way, and traffic keeps to the left.

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace gravlin::town {

/// Three or four streets meet on open tarmac, at right angles. The two arena gates are dead ends with one street.
struct Junction {
    std::string id;
    Vec3 position;
    float radius = 0;          ///< m; the streets' markings begin this far from the centre
    std::vector<int> streets;  ///< indices into `StreetPlan::streets`

    bool IsCrossroads() const { return streets.size() == 4; }
    bool IsArenaGate() const { return streets.size() == 1; }
};

/// The way from one junction's centre to the next one's.
struct Street {
    std::string id;
    int from = 0;  ///< index into `StreetPlan::junctions`
    int to = 0;
    float width = 0;  ///< m, both lanes
    float speedLimitKmh = 0;
    float length = 0;              ///< m
    std::vector<Vec3> centreLine;  ///< evenly spaced, about every 3 m

    /// `offset` metres right of the centre line, `distance` metres from `from`, facing towards `to`.
    Pose At(float distance, float offset = 0) const;
    /// The middle of the left-hand lane, `distance` metres after leaving the junction `start`, facing as it drives.
    Pose InLane(int start, float distance) const;
    int OtherEnd(int junction) const { return junction == from ? to : from; }
};

struct StreetPlan {
    /// The block east of the arena's east gate, clockwise from that gate's crossroads: a lap of 470 m.
    static constexpr const char* kMarketBlock[] = {"east_gate", "north_east", "church", "market"};
    /// Everything inside is solid ground, and a wall runs round it.
    static constexpr Vec2 kSouthWest{-330, -290};
    static constexpr Vec2 kNorthEast{430, 375};

    std::vector<Junction> junctions;
    std::vector<Street> streets;

    /// Throws `std::out_of_range` for an id that no junction has.
    int JunctionNamed(std::string_view id) const;
    /// None when no street joins the two directly.
    const Street* StreetBetween(int junction, int other) const;
    /// Within `margin` metres of a junction's radius.
    bool IsAtJunction(Vec3 point, float margin = 0) const;
};

}  // namespace gravlin::town
