/*
 * Builds a wheel from lathed profiles, given as pairs of radius and height, with the axle along y.
 * ModelTyre makes the rubber and the dark disc behind the rim; ModelRim makes the lip and then one
 * of two faces. Both derive the bead radius and the rim's depth from the same design, so a change
 * to these in one needs the same change in the other. Paint holds until the next call, so its
 * order matters.
 */
#include "content/cars/body/wheel_model.h"

#include "content/kit/palette.h"

namespace gravlin {
namespace {

constexpr int kSides = 18;
constexpr float kLipWidth = 0.018f;  ///< m
constexpr Color kGap = Color::Hex(0x0E0E10);

void RoundTheHub(MeshBuilder& mesh, int count, const std::function<void()>& model) {
    for (int i = 0; i < count; ++i) mesh.At({}, {0, 360.0f * i / count, 0}).Group(model);
}

// Lofts an open section, flat on top with sloping flanks and no underside. Half widths of 0.6 and
// 0.45 make a spoke of width 0.05 taper from 0.06 to 0.045.
void Spoke(MeshBuilder& mesh, Vec3 from, Vec3 to, float width) {
    const auto section = [](Vec3 centre, float half) {
        return kit::Ring{centre + Vec3{-half, -0.025f, 0}, centre + Vec3{-half * 0.7f, 0, 0},
                         centre + Vec3{half * 0.7f, 0, 0}, centre + Vec3{half, -0.025f, 0}};
    };
    mesh.Loft({section(from, width * 0.6f), section(to, width * 0.45f)}, {.closed = false});
}

void SteelFace(MeshBuilder& mesh, const WheelDesign& design, float radius, float face) {
    mesh.Lathe({{radius, face}, {radius * 0.84f, face}, {radius * 0.58f, face + design.dish * 0.8f}}, kSides);
    mesh.Paint(palette::kChrome);
    const float cap = face + design.dish * 0.8f;
    mesh.Lathe(
        {{radius * 0.6f, cap - 0.004f}, {radius * 0.5f, cap + 0.02f}, {radius * 0.2f, cap + 0.035f}, {0, cap + 0.035f}},
        12);
    mesh.Paint(kGap);
    RoundTheHub(mesh, design.spokes, [&] {
        // The cone rises 0.8 dish over 0.84 - 0.58 = 0.26 of the radius. With a dish of 0.05 and a
        // radius of 0.2 that is 0.04 over 0.052, about 38 degrees.
        const float slope = Degrees(std::atan2(design.dish * 0.8f, radius * 0.26f));
        // At 0.74 of the radius the cone has risen about 0.31 dish, so 0.34 dish plus 3 mm holds
        // the middle of the dark patch just above the metal.
        mesh.At({0, face + design.dish * 0.34f + 0.003f, radius * 0.74f}, {slope, 0, 0})
            .Floor(Vec2{0.26f, 0.15f} * radius);
    });
}

void SpokedFace(MeshBuilder& mesh, const WheelDesign& design, float radius, float face) {
    const float hub = face + design.dish * 0.5f;
    const auto spoke = [&](float sweep) {
        Spoke(mesh, {0, hub, radius * 0.18f}, Yaw(sweep) * Vec3{0, face, radius}, design.spokeWidth);
    };
    RoundTheHub(mesh, design.spokes, [&] {
        if (design.style == WheelDesign::Style::Spokes) return spoke(0);
        // Two bars fan out from one root. With eight spokes, 45 degrees apart, the ends of
        // neighbouring pairs land one degree apart at the rim.
        spoke(-22);
        spoke(22);
    });
    // Reaches beyond 0.18 of the radius, where the spokes begin, and so covers their roots.
    mesh.Lathe({{radius * 0.33f, hub - 0.02f}, {radius * 0.28f, hub + 0.006f}, {radius * 0.14f, hub + 0.008f}}, 10);
    mesh.Paint(palette::kCharcoal).Lathe({{radius * 0.14f, hub + 0.008f}, {0, hub + 0.014f}}, 10);
}

}  // namespace

void ModelTyre(MeshBuilder& mesh, const WheelDesign& design, float radius) {
    const float side = design.width / 2, bead = radius * design.rim, wall = Lerp(bead, radius, 0.55f);
    const float shoulder = 0.03f;
    mesh.Smooth(50).Paint(palette::kRubber);
    mesh.Lathe({{0, -side},
                {radius - shoulder, -side},
                {radius, shoulder - side},
                {radius, side - shoulder},
                {radius - shoulder * 0.7f, side - 0.006f},
                {wall, side + 0.004f}},
               kSides);
    mesh.Paint(design.whitewall ? palette::kChalk : palette::kRubber.Shaded(1.25f));
    mesh.Lathe({{wall, side + 0.004f}, {bead, side - 0.008f}}, kSides);

    // The same depth at which ModelRim's inner wall ends, face - 0.035, so the disc closes the
    // wheel there.
    const float back = side - design.dish - 0.035f;
    mesh.Paint(kGap).Lathe({{bead, back}, {bead * 0.7f, back}}, kSides);
    mesh.Paint(palette::kSteel.Shaded(0.42f)).Lathe({{bead * 0.7f, back}, {0, back}}, kSides);
}

void ModelRim(MeshBuilder& mesh, const WheelDesign& design, float tyreRadius) {
    const float side = design.width / 2, bead = tyreRadius * design.rim;
    const float face = side - design.dish, inside = bead - 1.6f * kLipWidth;
    mesh.Paint(design.style == WheelDesign::Style::Mesh ? palette::kChrome : design.color);
    // Starts 4 mm outside the bead and just under the sidewall, so no crack shows between metal
    // and rubber.
    mesh.Lathe({{bead + 0.004f, side - 0.01f},
                {bead, side + 0.002f},
                {bead - kLipWidth, side},
                {inside, face},
                {inside, face - 0.035f}},
               kSides);
    // Both faces begin in the paint set here. The extra 4 mm of radius sinks their edge into the
    // rim's inner wall.
    mesh.Paint(design.color);
    (design.style == WheelDesign::Style::Steel ? SteelFace : SpokedFace)(mesh, design, inside + 0.004f, face);
}

}  // namespace gravlin
