/*
 * Answers where things are on a surveyed plan: poses along a street or in a lane, and lookups
 * among junctions and streets. Everything reads the plan without changing it, and junctions and
 * streets refer to each other by index.
 */
#include "content/town/street_plan.h"

#include <stdexcept>

namespace gravlin::town {

// Relies on evenly spaced points, at least two of them: the share of the length gives the link
// directly. On 90 m with 31 points, 46 m is 15.33 links along, a third of the way through link 15.
// At 90 m the value is 30, and the min keeps link 29 with its end point. The heading is the link's
// own, so it changes in steps at the points.
Pose Street::At(float distance, float offset) const {
    const int links = static_cast<int>(centreLine.size()) - 1;
    const float along = Progress(0, length, distance) * links;
    const int link = std::min(FloorToInt(along), links - 1);
    const Quat rotation = Facing(centreLine[link + 1] - centreLine[link]);
    return {Lerp(centreLine[link], centreLine[link + 1], along - link) + rotation * kRight * offset, rotation};
}

// Offsets count to the right as seen from `from`, so the left lane of a car coming the other way
// has a positive one. On 8 m of street the two lanes lie at -2 and 2 m. Any `start` other than
// `from` is taken as `to`.
Pose Street::InLane(int start, float distance) const {
    if (start == from) return At(distance, -width / 4);
    const Pose pose = At(length - distance, width / 4);
    return {pose.position, pose.rotation * Yaw(180)};
}

int StreetPlan::JunctionNamed(std::string_view id) const {
    const auto found = std::ranges::find(junctions, id, &Junction::id);
    if (found == junctions.end()) throw std::out_of_range("no junction is called " + std::string(id));
    return static_cast<int>(found - junctions.begin());
}

// The pointer leads into the plan's own vector and is valid only until a street is added.
const Street* StreetPlan::StreetBetween(int junction, int other) const {
    for (const int street : junctions[junction].streets)
        if (streets[street].OtherEnd(junction) == other) return &streets[street];
    return nullptr;
}

// The limit itself is outside: with a radius of 15 m and a margin of 3 m, a point 18 m away is not
// at the junction. A junction of radius 0 matches nothing without a margin.
bool StreetPlan::IsAtJunction(Vec3 point, float margin) const {
    return std::ranges::any_of(junctions, [&](const Junction& junction) {
        return Distance(junction.position, point) < junction.radius + margin;
    });
}

}  // namespace gravlin::town
