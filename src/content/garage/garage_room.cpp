/*
 * Adds the garage's room, its lights and the evening outside the door to a mesh builder, in metres
 * about the turntable. Each public function paints a part, places it with At and adds simple
 * shapes; paint lasts until the next Paint, while a placement is used up by the next shape or
 * group. The random shades come from fixed seeds, so the order of the draws decides which block or
 * slab gets which shade.
 */
#include "content/garage/garage_models.h"
#include "content/garage/garage_plan.h"
#include "content/kit/props.h"
#include "game_state/theme/look.h"
#include "platform/core/random.h"

namespace gravlin::garage_models {
namespace {

using namespace garage_plan;
using namespace palette;

constexpr int kRoundSides = 56;
constexpr float kDadoHeight = 1.2f;
constexpr Color kDado = Color::Hex(0x1D4650);
constexpr Color kBlockwork = Color::Hex(0x585A66);
constexpr Color kGirder = Color::Hex(0x1E2026);
constexpr float kSkyDistance = 60;

/// Painted blocks in the plane z = 0, facing toward low z.
void Blockwork(MeshBuilder& mesh, float left, float right, float bottom, Random& random) {
    constexpr Vec2 kBlock{0.8f, 0.3f};
    constexpr float kJoint = 0.018f;
    const auto patch = [&](Vec2 low, Vec2 high, float z) {
        mesh.Quad({low, z}, {low.x, high.y, z}, {high, z}, {high.x, low.y, z});
    };
    // The group takes the caller's pending placement for the whole wall; without it, only the
    // first patch would be placed.
    mesh.Group([&] {
        mesh.Paint(kGirder.Shaded(1.5f));
        // The backing lies 1 cm behind the blocks and shows through the gaps as mortar.
        patch({left, bottom}, {right, kCeiling}, 0.01f);
        // Rounding guards the division: above the door, 3.3 / 0.3 must give course 11 and not 10.
        for (int course = RoundToInt(bottom / kBlock.y); course * kBlock.y < kCeiling; ++course) {
            const float y = course * kBlock.y;
            // Courses 0 to 3 are dado and course 4, at 1.2 m, is the accent stripe. The joint's
            // width on either side absorbs rounding errors in y.
            const Color paint = y < kDadoHeight - kJoint   ? kDado
                                : y < kDadoHeight + kJoint ? theme::kAccent
                                                           : kBlockwork;
            // Odd courses start half a block, 0.4 m, further left; the clamps below trim the
            // blocks that cross either end.
            for (float x = left - course % 2 * kBlock.x / 2; x < right; x += kBlock.x) {
                mesh.Paint(paint.Shaded(random.Range(0.93f, 1.05f) * Lerp(1, 0.45f, Progress(2.5f, kCeiling, y))));
                patch({std::max(x, left), y}, {std::min(x + kBlock.x - kJoint, right), y + kBlock.y - kJoint}, 0);
            }
        }
    });
}

void RollerDoor(MeshBuilder& mesh) {
    const float middle = (kDoorLeft + kDoorRight) / 2, width = kDoorRight - kDoorLeft;
    // The door is rolled up: the slats hang 0.13 m apart and the lowest ends near 2.85 m, which
    // leaves the view open.
    for (int slat = 0; slat < 4; ++slat)
        mesh.Paint(kSteel.Shaded(0.7f))
            .At({middle, kDoorTop - 0.13f * slat, kBackWall})
            .Box({width, 0.125f, 0.08f}, 0.03f);
    mesh.Paint(kGirder).At({middle, kDoorTop + 0.22f, kBackWall - 0.15f}).Box({width + 0.4f, 0.45f, 0.45f}, 0.1f);
    for (const float x : {kDoorLeft, kDoorRight}) {
        mesh.Paint(kGirder).At({x, kDoorTop / 2, kBackWall}).Box({0.2f, kDoorTop, 0.3f});
        for (int band = 0; band < 3; ++band)
            mesh.Paint(kYellow).At({x, 0.15f + 0.4f * band, kBackWall}).Box({0.21f, 0.2f, 0.31f});
    }
}

}  // namespace

void Floor(MeshBuilder& mesh) {
    constexpr float kSlab = 1.5f;
    Random random(3);
    mesh.Paint(kGirder).At({(kLeftWall + kRightWall) / 2, -0.01f, (kOpenSide + kBackWall) / 2});
    mesh.Floor({kRightWall - kLeftWall, kBackWall - kOpenSide});
    for (float x = kRightWall - kSlab / 2; x > kLeftWall; x -= kSlab) {
        for (float z = kBackWall - kSlab / 2; z > kOpenSide; z -= kSlab) {
            const float shade = random.Range(0.96f, 1.04f);
            // The painter gets vertices before they are placed, so x and z are added back to find
            // the distance from the turntable. Brightness falls from full at 3 m to half at 9 m.
            mesh.Paint([=](const kit::Vertex& corner) {
                const float fromTurntable = Length(corner.position + Vec3{x, 0, z});
                return Color::Hex(0x62646C).Shaded(shade * Lerp(1, 0.5f, Progress(3, 9, fromTurntable)));
            });
            mesh.At({x, 0, z}).Floor(Vec2{kSlab - 0.02f});
        }
    }
    mesh.Paint(kYellow.Shaded(0.8f)).At({0, 0.004f, 0});
    mesh.Lathe({{kTurntableRadius + 0.75f, 0}, {kTurntableRadius + 0.66f, 0}}, kRoundSides);
}

void Walls(MeshBuilder& mesh) {
    Random random(5);
    Blockwork(mesh.At({0, 0, kBackWall}), kLeftWall, kDoorLeft, 0, random);
    Blockwork(mesh.At({0, 0, kBackWall}), kDoorLeft, kDoorRight, kDoorTop, random);
    Blockwork(mesh.At({0, 0, kBackWall}), kDoorRight, kRightWall, 0, random);
    // Turned by 90 degrees, the wall faces into the room and its own x runs along -z, hence the
    // negated bounds: -7 is the back wall and 12 the open side.
    Blockwork(mesh.At({kRightWall, 0, 0}, {0, 90, 0}), -kBackWall, -kOpenSide, 0, random);
    Blockwork(mesh.At({kLeftWall, 0, 0}, {0, -90, 0}), kOpenSide, kBackWall, 0, random);
    RollerDoor(mesh);

    // Half a turn about x makes the floor shape face down. Centred on the origin, its 26 by 24 m
    // reach the left wall and the open side and pass beyond the other two.
    mesh.Paint(kGirder).At({0, kCeiling, 0}, {180, 0, 0}).Floor({-2 * kLeftWall, -2 * kOpenSide});
    for (const float x : {-8.6f, -1.2f, 6.2f}) {
        mesh.At({x, kCeiling / 2, kBackWall - 0.12f}).Box({0.28f, kCeiling, 0.24f});
        mesh.At({x, kCeiling - 0.25f, 0}).Box({0.22f, 0.5f, 2 * kBackWall});
    }
}

void Lights(MeshBuilder& mesh) {
    mesh.Paint(theme::kAccentLight);
    mesh.Lathe({{kTurntableRadius + 0.1f, 0.005f}, {kTurntableRadius + 0.02f, 0.07f}}, kRoundSides);
    mesh.Paint(Color::Hex(0xD8F4FF));
    for (const float x : {-8.6f, -1.2f, 6.2f}) mesh.At({x, 2.6f, kBackWall - 0.27f}).Box({0.06f, 2.2f, 0.05f});
    for (const float z : {4.0f, 0.0f, -4.0f}) mesh.At({kRightWall - 0.05f, 2.6f, z}).Box({0.05f, 2.2f, 0.06f});
}

void Sunset(MeshBuilder& mesh) {
    constexpr std::array<std::pair<float, Color>, 4> kBands{
        {{-1, Color::Hex(0xFFD070)}, {4, Color::Hex(0xFF9548)}, {8, Color::Hex(0xE85A68)}, {18, Color::Hex(0x5A3C98)}}};
    for (size_t i = 1; i < kBands.size(); ++i) {
        const auto [low, high] = std::pair{kBands[i - 1], kBands[i]};
        mesh.Paint([low = low, high = high](const kit::Vertex& corner) {
            // The exact comparison works because Quad hands its corners to the painter unchanged;
            // the colours blend between the two edges.
            return corner.position.y == low.first ? low.second : high.second;
        });
        mesh.Quad({-80, low.first, kSkyDistance}, {-80, high.first, kSkyDistance}, {20, high.first, kSkyDistance},
                  {20, low.first, kSkyDistance});
    }
    // The cylinder's axis is turned toward low z, so its end is seen as a disc, just in front of
    // the sky.
    mesh.Paint(Color::Hex(0xFFF2C0)).At({-13, 3.2f, kSkyDistance - 1}, {-90, 0, 0}).Cylinder(1.7f, 0.1f, 24);
}

void Yard(MeshBuilder& mesh) {
    mesh.Paint(kRedEarth.Shaded(0.75f))
        .At({-30, -0.02f, (kBackWall + kSkyDistance) / 2})
        .Floor({100, kSkyDistance - kBackWall});
    kit::GraniteHill(mesh.At({-24, 0, 52}), 8, 4, 2);
    kit::Jacaranda(mesh.At({-13.2f, 0, 29}, {}, Vec3{0.55f}), 3);
    kit::Msasa(mesh.At({-7, 0, 44}, {}, Vec3{0.5f}), 1);
    kit::BalancingRocks(mesh.At({-17, 0, 46}), 2.6f, 1);
}

void Turntable(MeshBuilder& mesh) {
    constexpr float kRim = kTurntableRadius - 0.14f;
    constexpr int kMarks = 24;
    mesh.Paint(kSteel).Lathe(
        {{kTurntableRadius, -kTurntableHeight}, {kTurntableRadius, -0.02f}, {kTurntableRadius - 0.03f, 0}, {kRim, 0}},
        kRoundSides);
    mesh.Paint(Color::Hex(0x6C6F78)).Lathe({{kRim, 0}, {0, 0}}, kRoundSides);
    mesh.Paint(kChalk.Shaded(0.8f));
    // The turn comes before the shift, so each mark moves out along its own direction: 15 degrees
    // apart, centred 2.8 m from the axis.
    for (int mark = 0; mark < kMarks; ++mark)
        mesh.At({}, {0, 360.0f * mark / kMarks, 0}).At({0, 0.003f, kRim - 0.16f}).Floor({0.04f, 0.2f});
}

}  // namespace gravlin::garage_models
