/*
 * Surrounds the arena with open ground, hills, trees and balancing rocks, all placed under one
 * landscape object. A single random sequence with a fixed seed runs through the hills and then the
 * trees, so adding or removing a draw, or swapping the two calls, rearranges what comes after it.
 */
#include "content/arena/arena_pieces.h"
#include "content/arena/arena_plan.h"
#include "content/kit/kit.h"
#include "platform/core/random.h"

namespace gravlin::arena {
namespace {

constexpr float kVeldReach = 1400;
constexpr int kHillCount = 13;
constexpr int kTreeCount = 54;
constexpr int kTreeKinds = 6;

/// Four sheets round the arena's grounds, so that no pixel is shaded twice.
void Veld(MeshBuilder& mesh) {
    // The first pair of sheets spans the full width from hole.y out to the reach, and the second
    // fills the sides between them. With hole.y at 100, the centre is at 750 and the depth 1300,
    // which covers 100 to 1400.
    const Vec2 hole = kGroundsHalfSize;
    for (const float side : {-0.5f, 0.5f}) {
        mesh.At({0, 0, side * (kVeldReach + hole.y)}).Floor({2 * kVeldReach, kVeldReach - hole.y});
        mesh.At({side * (kVeldReach + hole.x), 0, 0}).Floor({kVeldReach - hole.x, 2 * hole.y});
    }
}

void AddHills(SceneObject& landscape, Random& random) {
    for (int i = 0; i < kHillCount; ++i) {
        // Each hill keeps to its own slot of about 27.7 degrees. A shift of at most 0.3 of a slot
        // leaves neighbouring bearings at least 11 degrees apart.
        const float bearing = 360 * (i + random.Range(-0.3f, 0.3f)) / kHillCount;
        // The radius grows with distance, so far hills fill about as much of the horizon as near
        // ones.
        const float distance = random.Range(520, 900), radius = distance * random.Range(0.2f, 0.32f);
        const float height = radius * random.Range(0.5f, 0.8f);
        const auto hill = [&](MeshBuilder& mesh) { kit::GraniteHill(mesh, radius, height, i); };
        const Pose pose{Yaw(bearing) * kForward * distance, {}};
        kit::Place(landscape, "Hill", fmt::format("Arena/Hill{}", i), hill, nullptr, pose);
    }
}

void AddTrees(SceneObject& landscape, Random& random) {
    for (int i = 0; i < kTreeCount; ++i) {
        // The mesh depends on the kind alone, so trees of a kind can share one key; turn and scale
        // supply the variety.
        const int kind = i % kTreeKinds;
        const auto tree = [&](MeshBuilder& mesh) { (kind % 3 == 0 ? kit::Msasa : kit::Jacaranda)(mesh, kind); };
        const Vec3 spot = OnEdge((i + random.Value()) / kTreeCount, random.Range(34, 75)).position;
        // Keeps the roads through the gates open at both ends. A skipped tree draws no scale, so
        // changing the gate width also changes the trees after it.
        if (std::abs(spot.z) < 2 * kGateHalfWidth) continue;
        kit::Place(landscape, "Tree", fmt::format("Arena/Tree{}", kind), tree, nullptr, {spot, Yaw(i * 67.0f)})
            .SetLocalScale(Vec3{random.Range(1.6f, 2.5f)});
    }
}

}  // namespace

void AddLandscape(SceneObject& arena) {
    SceneObject& landscape = kit::Place(arena, "Landscape", "Arena/Veld", Veld, kit::materials::Earth());
    Random random(4);
    AddHills(landscape, random);
    AddTrees(landscape, random);
    for (const float lap : {0.23f, 0.78f}) {
        const auto rocks = [](MeshBuilder& mesh) { kit::BalancingRocks(mesh, 26, 2); };
        kit::Place(landscape, "BalancingRocks", "Arena/Rocks", rocks, nullptr, OnEdge(lap, 90));
    }
}

}  // namespace gravlin::arena
