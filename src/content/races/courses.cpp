#include "content/races/courses.h"

#include <stdexcept>

namespace gravlin::races {

Pose Leg::At(float distance, float offset) const {
    if (street->from == from) return street->At(distance, offset);
    const Pose pose = street->At(street->length - distance, -offset);
    return {pose.position, pose.rotation * Yaw(180)};
}

// Out of the arena's east gate, then two laps of the market block, anticlockwise: Musika Road, Nzou Avenue, Jacaranda
// Avenue and Shumba Street. About 960 m.
Course MarketCircuit() {
    return {.name = "Market Block Circuit",
            .blurb = "Out of the east gate and twice round the market block",
            .config = RaceConfig::CreateCircuit("Market Block Circuit", 2, 0.96f, 4),
            .junctions = {"arena_east", "east_gate", "market", "church", "north_east", "east_gate"},
            .gates = {{0, 18}, {1, 22}, {1, 88}, {2, 24}, {2, 86}, {3, 32}, {3, 78}, {4, 34}, {4, 105}}};
}

// Out of the arena's west gate, north up Mhofu Street, round Msasa Crescent and along Msasa Drive to the water tower.
// About 480 m.
Course MsasaSprint() {
    return {.name = "Msasa Sprint",
            .blurb = "From the west gate round the crescent to the water tower",
            .config = RaceConfig::CreateSprint("Msasa Sprint", 0.48f, 4),
            .junctions = {"arena_west", "west_gate", "north_west", "school", "water_tower"},
            .gates = {{0, 18}, {1, 20}, {1, 96}, {2, 45}, {2, 110}, {2, 165}, {3, 45}, {3, 118}}};
}

std::vector<Leg> LegsOf(const town::StreetPlan& plan, const Course& course) {
    std::vector<Leg> legs;
    for (size_t i = 0; i + 1 < course.junctions.size(); ++i) {
        const int from = plan.JunctionNamed(course.junctions[i]), to = plan.JunctionNamed(course.junctions[i + 1]);
        const town::Street* street = plan.StreetBetween(from, to);
        if (!street) throw std::out_of_range(course.name + " has no street from " + course.junctions[i]);
        legs.push_back({street, from});
    }
    return legs;
}

}  // namespace gravlin::races
