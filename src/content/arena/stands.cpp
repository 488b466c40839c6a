#include "content/arena/arena_pieces.h"
#include "content/arena/arena_plan.h"
#include "content/arena/crowd.h"
#include "content/kit/kit.h"
#include "platform/core/random.h"

namespace gravlin::arena {
namespace {

constexpr float kStandLength = 44;  ///< m along the pitch
constexpr float kStandSetBack = 4;  ///< m from the tyre wall to the front of the stand
constexpr int kTiers = 8;
constexpr int kStandingTiers = 2;    ///< the front two are a terrace, the rest have benches
constexpr float kTierDepth = 1;      ///< m
constexpr float kTierRise = 0.5f;    ///< m
constexpr float kFirstTier = 0.6f;   ///< m above the ground
constexpr float kSeatPitch = 1.2f;   ///< m between two places in a row
constexpr int kSeatsPerCluster = 6;  ///< places along a row that come and go together
constexpr float kFilled = 0.62f;     ///< of the places that have someone in them when the stand is full
constexpr float kRoofHeight = 9;     ///< m at the back
constexpr float kBackWall = kTiers * kTierDepth + 0.4f;

constexpr float kStandCentre = 27;  ///< m from the middle of a long side, clear of the judges' tower and the corners

float TierTop(int tier) {
    return kFirstTier + kTierRise * tier;
}

/// Local x runs along the stand and z towards the pitch; the front of the lowest tier is at z = 0.
void Grandstand(MeshBuilder& mesh) {
    mesh.Flat().Paint(palette::kConcrete);
    for (int tier = 0; tier < kTiers; ++tier) {
        const float top = TierTop(tier);
        mesh.At({0, top / 2, -(tier + 0.5f) * kTierDepth}).Box({kStandLength, top, kTierDepth});
    }
    for (int tier = kStandingTiers; tier < kTiers; ++tier) {
        const Color bench = tier % 2 == 0 ? palette::kRed : palette::kYellow;
        mesh.Paint(bench).At({0, TierTop(tier) + 0.02f, -(tier + 0.3f) * kTierDepth}).Box({kStandLength, 0.06f, 0.4f});
    }
    mesh.Paint(palette::kCream).At({0, kRoofHeight / 2, -kBackWall}).Box({kStandLength + 0.4f, kRoofHeight, 0.4f});
    const float sideHeight = TierTop(kTiers - 1) + 1.2f;
    mesh.BothSides([&] {
        mesh.At({kStandLength / 2 + 0.2f, sideHeight / 2, -kBackWall / 2}).Box({0.4f, sideHeight, kBackWall});
    });
    // A front rail on posts, and a roof that slopes down towards the pitch on four columns.
    mesh.Paint(palette::kSteel).At({0, 1.65f, 0.2f}).Box({kStandLength, 0.08f, 0.08f});
    for (float x = -kStandLength / 2; x <= kStandLength / 2 + 0.1f; x += kStandLength / 8)
        mesh.At({x, 1.1f, 0.2f}).Box({0.07f, 1.1f, 0.07f});
    for (const float x : {-0.45f, -0.15f, 0.15f, 0.45f}) {
        mesh.At({x * kStandLength, 0, 0.3f}).Cylinder(0.16f, kRoofHeight - 1.2f, 8);
    }
    mesh.Paint(palette::kChalk)
        .At({0, kRoofHeight - 0.6f, 0.6f - kBackWall / 2}, {-6, 0, 0})
        .Box({kStandLength + 1.2f, 0.25f, kBackWall + 1.6f});
    mesh.Paint(palette::kRed).At({0, kRoofHeight - 0.95f, 1.35f}).Box({kStandLength + 1.2f, 0.7f, 0.15f});
}

/// The judges sit high over the middle of the north side, where they see the whole pitch.
void JudgesTower(MeshBuilder& mesh) {
    mesh.Flat().Paint(palette::kSteel);
    for (const float x : {-1.8f, 1.8f})
        for (const float z : {-1.5f, 1.5f}) mesh.At({x, 0, z}).Cylinder(0.15f, 5.6f, 6);
    mesh.Paint(palette::kCharcoal).At({0, 5.8f, 0}).Box({4.4f, 0.4f, 3.8f});
    mesh.Paint(palette::kChalk).At({0, 7.1f, -0.6f}).Box({4.4f, 2.2f, 2.6f});
    mesh.Paint(palette::kGlass).At({0, 7.2f, 0.72f}).Box({4.2f, 1.3f, 0.05f});
    mesh.Paint(palette::kRed).At({0, 8.45f, 0}).Box({4.8f, 0.3f, 4.2f});
}

void FillStand(Crowd& crowd, const SceneObject& stand, int standIndex) {
    const int places = static_cast<int>(kStandLength / kSeatPitch);
    Random random(91 + standIndex);
    for (int tier = 0; tier < kTiers; ++tier) {
        const bool standing = tier < kStandingTiers;
        const float z = -(tier + (standing ? 0.5f : 0.75f)) * kTierDepth;
        for (int first = 0; first < places; first += kSeatsPerCluster) {
            SceneObject& cluster = crowd.Cluster(standing, fmt::format("Stand{}_Tier{}_{}", standIndex, tier, first));
            cluster.SetPose(stand.WorldPose());
            for (int place = first; place < std::min(first + kSeatsPerCluster, places); ++place) {
                if (!random.Chance(kFilled)) continue;
                const float x = (place + 0.5f) * kSeatPitch - kStandLength / 2 + random.Range(-0.15f, 0.15f);
                crowd.AddFigure(cluster, standing, {x, TierTop(tier), z}, standIndex * 1000 + tier * 100 + place);
            }
        }
    }
}

}  // namespace

void AddStands(SceneObject& arena) {
    Crowd crowd = AddCrowd(arena);
    const float offset = kStandCentre / EdgeLength(kStandSetBack);
    const float laps[] = {-offset, offset, 0.5f - offset, 0.5f + offset};
    for (int index = 0; index < std::ssize(laps); ++index) {
        const Pose edge = OnEdge(laps[index], kStandSetBack);
        SceneObject& stand = kit::Place(arena, "Grandstand", "Arena/Grandstand", Grandstand, nullptr, edge);
        FillStand(crowd, stand, index);
    }
    kit::Place(arena, "JudgesTower", "Arena/JudgesTower", JudgesTower, nullptr, OnEdge(0, 3.5f));
}

}  // namespace gravlin::arena
