#pragma once

#include <vector>

#include "content/town/street_plan.h"
#include "gameplay/race/race_config.h"

namespace gravlin::races {

/// One street of a course, driven from its junction `from`.
struct Leg {
    const town::Street* street = nullptr;
    int from = 0;

    /// `offset` metres right of the centre line, `distance` metres from `from`, facing the way the course goes.
    Pose At(float distance, float offset = 0) const;
};

/// A gate, by its street and its distance along it.
struct GateSpot {
    int leg = 0;
    float distance = 0;  ///< m from the leg's junction
};

/// A race through the township's streets.
struct Course {
    std::string name;
    std::string blurb;
    RaceConfig config;
    std::vector<std::string> junctions;  ///< the way, from the first junction; a circuit ends where it began
    float gridFront = 16;                ///< m along the first leg, a gate lane that no traffic uses, to the front row
    /// The start first and the finish last. A rival plans its way to each from the one before, and sees only 60
    /// degrees either side: a gate soon after each turn keeps the next one in view.
    std::vector<GateSpot> gates;
};

Course MarketCircuit();
Course MsasaSprint();
std::vector<Leg> LegsOf(const town::StreetPlan& plan, const Course& course);

}  // namespace gravlin::races
