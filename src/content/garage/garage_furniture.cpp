/*
 * Models the garage's loose equipment into one mesh. Each helper builds a piece around its own
 * origin on the floor, inside a Group, so the At that Furniture passes along places the whole
 * piece. Bunting differs: it takes its two ends in the room's coordinates.
 */
#include "content/garage/garage_models.h"
#include "content/garage/garage_plan.h"
#include "content/kit/props.h"

// Each piece has its back to z = 0 and faces toward low z.

namespace gravlin::garage_models {
namespace {

using namespace garage_plan;
using namespace palette;

constexpr std::array kBrightColors{kGreen, kYellow, kRed, kChalk, kTeal};

void ToolChest(MeshBuilder& mesh, int drawers) {
    constexpr float kDrawer = 0.19f, kWheels = 0.12f;
    // Six drawers make a chest 1.2 high, four make 0.82. The extra 0.06 is a rim of 0.03 above and
    // below the drawers.
    const float height = drawers * kDrawer + 0.06f;
    mesh.Group([&] {
        mesh.Paint(kRed.Shaded(0.7f)).At({0, kWheels + height / 2, -0.3f}).Box({1.1f, height, 0.55f}, 0.02f);
        for (int drawer = 0; drawer < drawers; ++drawer) {
            const float y = kWheels + 0.03f + (drawer + 0.5f) * kDrawer;
            // Drawer fronts stand 0.02 proud of the chest, and the handles a little further, so no
            // faces coincide. Each front is 0.025 lower than its slot, which leaves a dark gap
            // between drawers.
            mesh.Paint(kRed).At({0, y, -0.58f}).Box({1.02f, kDrawer - 0.025f, 0.03f});
            mesh.Paint(kChrome).At({0, y + 0.04f, -0.6f}).Box({0.8f, 0.025f, 0.03f});
        }
        mesh.Paint(kRubber).BothSides([&] { mesh.At({0.45f, 0.06f, -0.5f}).Box({0.06f, 0.12f, 0.12f}, 0.03f); });
    });
}

void Workbench(MeshBuilder& mesh) {
    mesh.Group([&] {
        mesh.Paint(kWood).At({0, 0.92f, -0.4f}).Box({2.8f, 0.08f, 0.8f}, 0.01f);
        mesh.Paint(kCharcoal).At({0, 0.25f, -0.4f}).Box({2.6f, 0.04f, 0.7f});
        mesh.BothSides([&] { mesh.At({1.3f, 0.45f, -0.74f}).Box({0.07f, 0.9f, 0.07f}); });
        mesh.Paint(kWood.Shaded(0.75f)).At({0, 1.5f, -0.04f}).Box({2.8f, 0.9f, 0.04f});
        for (int spanner = 0; spanner < 9; ++spanner) {
            const float x = -1.2f + spanner * 0.14f, length = 0.24f + spanner * 0.035f;
            // Spanners hang from one line at 1.8 and grow downward, from 0.24 to 0.52 long. Half
            // the length is taken off because a box is placed by its middle.
            mesh.Paint(kChrome).At({x, 1.8f - length / 2, -0.08f}).Box({0.03f, length, 0.02f});
            // Still in chrome from the line before, and slightly thicker than the handle so that
            // the head shows in front of it.
            mesh.At({x, 1.8f, -0.08f}).Box({0.07f, 0.07f, 0.025f}, 0.02f);
        }
        for (size_t tin = 0; tin < kBrightColors.size(); ++tin) {
            // The tins stand on the bench top, 0.92 + 0.04 = 0.96, and alternate between 0.16 and
            // 0.26 high. The tool hung on the board in the same pass takes the tin's colour for
            // its handle.
            mesh.Paint(kBrightColors[tin])
                .At({0.2f + tin * 0.23f, 0.96f, -0.3f})
                .Cylinder(0.085f, 0.16f + tin % 2 * 0.1f);
            mesh.At({0.3f + tin * 0.2f, 1.66f, -0.08f}).Box({0.05f, 0.16f, 0.04f});
            mesh.Paint(kChrome).At({0.3f + tin * 0.2f, 1.48f, -0.08f}).Box({0.015f, 0.22f, 0.02f});
        }
        // Both boxes rest on the lower shelf, whose top is at 0.27: 0.44 - 0.34 / 2 here and 0.47
        // - 0.4 / 2 for the next. A change of height needs a new y.
        mesh.Paint(kBlue).At({-0.7f, 0.44f, -0.45f}).Box({0.7f, 0.34f, 0.5f}, 0.03f);
        mesh.Paint(kSand).At({0.5f, 0.47f, -0.45f}, {0, 8, 0}).Box({0.6f, 0.4f, 0.5f});
    });
}

void TyreRack(MeshBuilder& mesh) {
    mesh.Group([&] {
        mesh.Paint(kYellow.Shaded(0.85f)).BothSides([&] {
            for (const float z : {-0.1f, -0.7f}) mesh.At({1.15f, 1.4f, z}).Box({0.06f, 2.8f, 0.06f});
        });
        for (const float shelf : {0.2f, 1.1f, 2.0f}) {
            mesh.Paint(kYellow.Shaded(0.85f)).At({0, shelf, -0.7f}).Box({2.3f, 0.07f, 0.05f});
            // A quarter turn about z lays the stack on its side, so it runs from x = 1 across the
            // rack. The top shelf holds six tyres, the lower two eight.
            kit::TyreStack(mesh.At({1, shelf + 0.3f, -0.4f}, {0, 0, 90}, Vec3{0.92f}), shelf > 1.5f ? 6 : 8,
                           kRubber.Shaded(1.5f));
        }
    });
}

void SpeakerStack(MeshBuilder& mesh) {
    mesh.Group([&] {
        for (const float y : {0.45f, 1.35f}) {
            mesh.Paint(kCharcoal).At({0, y, -0.4f}).Box({0.9f, 0.88f, 0.7f}, 0.03f);
            // The turn of -90 about x points the lathe's axis out of the cabinet's front. The
            // yellow ring ends at radius 0.3 and height 0.04, just where the rubber cone below
            // begins, so there is no gap; the cone never dips under 0.005 and stays in front of
            // the cabinet.
            mesh.Paint(kYellow).At({0, y, -0.75f}, {-90, 0, 0}).Lathe({{0.36f, 0}, {0.33f, 0.04f}, {0.3f, 0.04f}}, 16);
            mesh.Paint(kRubber).At({0, y, -0.75f}, {-90, 0, 0}).Lathe({{0.3f, 0.04f}, {0.1f, 0.005f}, {0, 0.05f}}, 16);
        }
    });
}

void Bunting(MeshBuilder& mesh, Vec3 from, Vec3 to) {
    constexpr float kFlagWidth = 0.38f, kSag = 0.55f;
    // The ends must be far enough apart for at least one flag, since the count divides below. The
    // 7.4 m spans used here give 19.
    const int flags = RoundToInt(Distance(from, to) / kFlagWidth);
    std::vector<Vec3> cord;
    for (int i = 0; i <= flags; ++i) {
        const float t = static_cast<float>(i) / flags;
        // A parabola that is 0 at both ends and reaches the full kSag at t = 0.5, where 4 * t * (1
        // - t) is 1.
        cord.push_back(Lerp(from, to, t) - kUp * (4 * kSag * t * (1 - t)));
    }
    mesh.Paint(kCharcoal).Tube(cord, 0.008f, 3);
    for (int i = 0; i < flags; ++i) {
        const Vec3 tip = Lerp(cord[i], cord[i + 1], 0.5f) - kUp * 0.36f;
        // The tip is given twice, which folds the quad into a triangle. Stopping at 85% of the
        // segment leaves a gap before the next flag.
        mesh.Paint(kBrightColors[i % kBrightColors.size()]).Quad(tip, cord[i], Lerp(cord[i], cord[i + 1], 0.85f), tip);
    }
}

}  // namespace

void Furniture(MeshBuilder& mesh) {
    // Pieces have their backs at z = 0, so placing them at kBackWall sets them against the wall.
    Workbench(mesh.At({1.6f, 0, kBackWall}));
    ToolChest(mesh.At({-0.45f, 0, kBackWall}), 6);
    ToolChest(mesh.At({3.7f, 0, kBackWall}), 4);
    // Turning by 15° swings a back corner about 0.07 behind the origin; the 0.2 taken off keeps it
    // out of the wall.
    SpeakerStack(mesh.At({5.2f, 0, kBackWall - 0.2f}, {0, 15, 0}));
    TyreRack(mesh.At({-10.2f, 0, kBackWall}));
    // The turn of 90 puts the rack's back to the right wall, facing into the room.
    TyreRack(mesh.At({kRightWall, 0, 2}, {0, 90, 0}));

    kit::TyreStack(mesh.At({-1.7f, 0, 5.9f}), 4, kChalk);
    kit::TyreStack(mesh.At({-8, 0, 5.7f}), 3, kRed);
    kit::TyreStack(mesh.At({4.9f, 0, 3.4f}), 3, kYellow);
    kit::Drum(mesh.At({6.8f, 0, 6.2f}), kTeal);
    kit::Drum(mesh.At({6.2f, 0, 5.5f}), kRed);
    kit::Cone(mesh.At({-4.2f, 0, 4.4f}));
    kit::Cone(mesh.At({4.4f, 0, 2.3f}, {0, 30, 0}));

    // Two spans share the end at x = -1.2 and read as one cord with two sags. The lowest tips hang
    // at about 3.8, above the neon sign, which ends at 3.4.
    Bunting(mesh, {-8.6f, 4.7f, kBackWall - 0.5f}, {-1.2f, 4.7f, kBackWall - 0.5f});
    Bunting(mesh, {-1.2f, 4.7f, kBackWall - 0.5f}, {6.2f, 4.7f, kBackWall - 0.5f});
}

}  // namespace gravlin::garage_models
