/*
 * Draws the accessories' meshes from simple shapes, with x across the car, y up and z forward,
 * around a mounting point at the origin. Paint stays in force until the next Paint, so shapes
 * without their own take the colour set before them, and the order of calls matters. Parts drawn
 * through BothSides are given for one side and mirrored across x. The helpers for lamps, racks,
 * sacks and cases draw in the placement their caller has just set with At.
 */
#include "content/cars/accessory_models.h"

#include <span>

#include "content/kit/props.h"

namespace gravlin::accessory_models {
namespace {

using namespace palette;

constexpr Color kCarbon = Color::Hex(0x25272C);
constexpr Vec3 kLengthwise{0, -90, 0};  ///< turns an outline's x along the car
// Tips a shape's y axis forward, so a lathed lamp looks ahead and a flat outline's y points to the
// front.
constexpr Vec3 kFacingForward{90, 0, 0};
// The top of the rack's slats, on which the loads stand.
constexpr float kRackFloor = 0.11f;  ///< m
// One side only, so two places make four lamps. Bowls and lenses are separate meshes and both read
// these places, which keeps each lens in its bowl.
constexpr std::array kRallyLampPlaces{Vec3{0.15f, 0.14f, 0.02f}, Vec3{0.39f, 0.12f, 0}};
constexpr std::array kLightBarPlaces{Vec3{0.13f, 0.16f, 0.25f}, Vec3{0.38f, 0.16f, 0.25f}};
constexpr float kLampRadius = 0.1f;

void Aerofoil(MeshBuilder& mesh, Vec3 centre, float span, float chord) {
    // The outline has a chord of 1 and is scaled to size. The third factor stays 1 because span is
    // already in metres.
    mesh.At(centre, kLengthwise, {chord, chord, 1});
    mesh.Extrude(
        {{0.5f, 0}, {0.35f, 0.06f}, {-0.1f, 0.07f}, {-0.5f, 0.2f}, {-0.5f, 0.15f}, {0, -0.06f}, {0.4f, -0.05f}}, span);
}

void LampBowls(MeshBuilder& mesh, std::span<const Vec3> places) {
    mesh.Paint(kCharcoal).BothSides([&] {
        for (const Vec3& place : places) {
            mesh.At(place, kFacingForward).Lathe({{0, -0.05f}, {0.07f, -0.03f}, {kLampRadius, 0.05f}, {0, 0.05f}});
            mesh.At(place - kUp * 0.1f).Box({0.03f, 0.06f, 0.03f});
        }
    });
}

void LampLenses(MeshBuilder& mesh, std::span<const Vec3> places, Color color) {
    mesh.Paint(color).BothSides([&] {
        for (const Vec3& place : places)
            mesh.At(place, kFacingForward).Lathe({{kLampRadius - 0.015f, 0.051f}, {0, 0.07f}});
    });
}

void Rack(MeshBuilder& mesh) {
    mesh.Paint(kCharcoal).BothSides([&] {
        // The rail starts and ends at x = 0, where the mirrored half joins it to close the loop.
        mesh.Tube({{0, 0.2f, 0.5f},
                   {0.42f, 0.2f, 0.5f},
                   {0.5f, 0.2f, 0.42f},
                   {0.5f, 0.2f, -0.42f},
                   {0.42f, 0.2f, -0.5f},
                   {0, 0.2f, -0.5f}},
                  0.016f, 5);
        for (const float z : {-0.36f, 0.36f}) mesh.Tube({{0.52f, -0.09f, z}, {0.5f, 0.2f, z}}, 0.016f, 5);
    });
    for (const float z : {-0.36f, -0.12f, 0.12f, 0.36f}) mesh.At({0, kRackFloor - 0.01f, z}).Box({1.02f, 0.02f, 0.06f});
}

void Suitcase(MeshBuilder& mesh, Vec3 size, Color color) {
    // The group takes the caller's placement as a frame for all the shapes inside, so that each At
    // in here is relative to the case and not to the car.
    mesh.Group([&] {
        mesh.Paint(color).At({0, size.y / 2, 0}).Box(size, 0.03f);
        mesh.Paint(kBark);
        for (const float z : {-0.27f, 0.27f})
            mesh.At({0, size.y / 2, z * size.z}).Box({size.x + 0.012f, size.y + 0.012f, 0.04f}, 0.015f);
    });
}

void Sack(MeshBuilder& mesh, Color stripe) {
    mesh.Group([&] {
        mesh.Smooth(60).Paint(kCream).At({0, 0.11f, 0}).Box({0.44f, 0.22f, 0.72f}, 0.085f);
        // The band is 8 mm larger than the sack and shows as a stripe round its middle.
        mesh.Paint(stripe).At({0, 0.11f, 0}).Box({0.448f, 0.228f, 0.2f}, 0.075f);
    });
}

}  // namespace

void Ducktail(MeshBuilder& mesh) {
    mesh.Paint(kCarbon)
        .At({}, kLengthwise)
        .Extrude({{0.2f, -0.01f}, {0, 0.035f}, {-0.16f, 0.13f}, {-0.18f, 0.11f}, {-0.1f, -0.06f}, {0.1f, -0.06f}},
                 1.3f);
}

void StreetWing(MeshBuilder& mesh) {
    // Painting before the call colours the struts below as well, since neither Aerofoil nor the
    // struts set a paint.
    Aerofoil(mesh.Paint(kCarbon), {0, 0.14f, -0.04f}, 1.4f, 0.28f);
    mesh.BothSides([&] {
        mesh.At({0.55f, 0, 0}, kLengthwise)
            .Extrude({{0.16f, -0.07f}, {0.04f, 0.14f}, {-0.12f, 0.15f}, {-0.06f, -0.07f}}, 0.06f);
    });
}

void RaceWing(MeshBuilder& mesh) {
    Aerofoil(mesh.Paint(kCarbon), {0, 0.33f, -0.12f}, 1.66f, 0.36f);
    mesh.BothSides([&] {
        mesh.Paint(kSteel).At({0.38f, 0, 0}, kLengthwise);
        mesh.Extrude({{0.12f, -0.05f}, {-0.04f, 0.33f}, {-0.15f, 0.33f}, {-0.04f, -0.05f}}, 0.02f);
        // The foil ends at x = 0.83, half of its 1.66 span, so end plates centred at 0.84 close
        // its tips.
        mesh.Paint(kOrange).At({0.84f, 0.35f, -0.12f}, kLengthwise);
        mesh.Extrude({{0.2f, -0.07f}, {0.16f, 0.03f}, {-0.22f, 0.11f}, {-0.2f, -0.11f}}, 0.015f);
    });
}

void Splitter(MeshBuilder& mesh) {
    const std::vector<Vec2> blade =
        kit::RoundCorners({{-0.85f, -0.4f}, {-0.82f, 0.06f}, {0, 0.15f}, {0.82f, 0.06f}, {0.85f, -0.4f}}, 0.15f);
    mesh.Paint(kCarbon).At({0, -0.235f, 0}, kFacingForward).Extrude(blade, 0.025f);
    // The same blade again, slightly lower, 12 mm further forward and 1 percent wider, so that
    // only an orange edge shows past the carbon one.
    mesh.Paint(kOrange).At({0, -0.25f, 0.012f}, kFacingForward, {1.01f, 1, 1}).Extrude(blade, 0.014f);
    mesh.Paint(kCarbon).At({0, -0.17f, -0.2f}).Box({1.4f, 0.13f, 0.26f});
    mesh.Paint(kChrome).BothSides([&] { mesh.Tube({{0.3f, -0.23f, 0.08f}, {0.27f, 0, -0.04f}}, 0.008f, 4); });
}

void BullBar(MeshBuilder& mesh) {
    mesh.Paint(kChrome).BothSides([&] {
        mesh.Tube({{0.33f, -0.18f, -0.15f},
                   {0.33f, -0.12f, 0.08f},
                   {0.33f, 0.28f, 0.08f},
                   {0.27f, 0.36f, 0.05f},
                   {0, 0.36f, 0.05f}},
                  0.03f);
        // The outer hoop starts at the middle and comes back to the upright at x = 0.33, so no end
        // hangs free.
        mesh.Tube({{0, 0.02f, 0.09f},
                   {0.66f, 0.02f, 0.06f},
                   {0.77f, 0.08f, 0},
                   {0.76f, 0.24f, -0.01f},
                   {0.66f, 0.3f, 0.03f},
                   {0.33f, 0.3f, 0.07f}},
                  0.022f);
    });
    mesh.Paint(kSteel).At({0, -0.16f, 0}, {-25, 0, 0}).Box({0.62f, 0.015f, 0.2f});
}

void Winch(MeshBuilder& mesh) {
    mesh.Paint(kCharcoal).At({0, -0.02f, 0.03f}).Box({0.9f, 0.12f, 0.28f}, 0.03f);
    // A cylinder grows from its base, not its centre. Rolled by 90 degrees it runs from x = 0.16
    // to -0.16, which centres the drum between the red housings.
    mesh.Paint(kSteel).At({0.16f, 0.11f, 0.07f}, {0, 0, 90}).Cylinder(0.07f, 0.32f);
    mesh.Paint(kRed).BothSides([&] {
        mesh.At({0.23f, 0.11f, 0.07f}).Box({0.15f, 0.17f, 0.17f}, 0.035f);
        mesh.Tube({{0.33f, -0.02f, 0.16f}, {0.34f, -0.1f, 0.21f}, {0.4f, -0.1f, 0.21f}, {0.41f, -0.02f, 0.16f}},
                  0.013f);
    });
    mesh.Paint(kYellow).Tube({{0, 0.1f, 0.15f}, {0, -0.06f, 0.2f}, {0.04f, -0.1f, 0.2f}, {0.07f, -0.05f, 0.2f}},
                             0.014f);
}

void RallyLamps(MeshBuilder& mesh) {
    // The offset has to match the one in RallyLampLenses, or the lenses leave their bowls.
    LampBowls(mesh.At({0, 0, 0.03f}), kRallyLampPlaces);
    mesh.At({0, 0.01f, 0}).Box({1, 0.03f, 0.14f});
}

void RallyLampLenses(MeshBuilder& mesh) {
    LampLenses(mesh.At({0, 0, 0.03f}), kRallyLampPlaces, kYellow);
}

void LuggageRack(MeshBuilder& mesh) {
    Rack(mesh);
    Suitcase(mesh.At({-0.22f, kRackFloor, 0}), {0.46f, 0.22f, 0.8f}, kTeal);
    Suitcase(mesh.At({0.25f, kRackFloor, 0.05f}, {0, 4, 0}), {0.42f, 0.26f, 0.66f}, kWood);
    // Raised by 0.22, the height of the teal case, so that it lies on top of it.
    Suitcase(mesh.At({-0.15f, kRackFloor + 0.22f, -0.05f}, {0, -14, 0}), {0.38f, 0.16f, 0.52f}, kRed);
}

void MarketLoad(MeshBuilder& mesh) {
    Rack(mesh);
    Sack(mesh.At({-0.24f, kRackFloor, 0}), kGreen);
    // A sack is 0.22 high but the next one is raised by only 0.2, so it sinks in a little instead
    // of hovering.
    Sack(mesh.At({-0.2f, kRackFloor + 0.2f, -0.04f}, {0, 12, 4}), kRed);
    for (const auto& [z, produce] : {std::pair{-0.22f, kRed}, std::pair{0.22f, kGrass}}) {
        mesh.Paint(kWood).At({0.25f, kRackFloor + 0.09f, z}).Box({0.42f, 0.18f, 0.4f});
        mesh.Paint(produce);
        // Five pieces in a ring at each crate. Their centres are 3 cm above the rim and their
        // radius is 8.5 cm, so the lower part is hidden and the crate looks full.
        for (const Vec2& spot : kit::Ellipse({0.25f, z}, Vec2{0.11f}, 5))
            mesh.At({spot.x, kRackFloor + 0.21f, spot.y}).Blob(Vec3{0.085f}, 0.08f, 0, 6);
    }
}

void SoundSystem(MeshBuilder& mesh) {
    Rack(mesh);
    mesh.BothSides([&] {
        mesh.Paint(kCharcoal).At({0.24f, kRackFloor + 0.24f, 0}).Box({0.46f, 0.48f, 0.6f}, 0.02f);
        // Speakers face both forward and back. The cabinet is 0.6 deep, so the rings begin at 0.3,
        // flush with its face, and each ring starts at the radius where the last one ended.
        for (const float pitch : {90.0f, -90.0f}) {
            mesh.At({0.24f, kRackFloor + 0.26f, 0}, {pitch, 0, 0}).Group([&] {
                mesh.Paint(kYellow).Lathe({{0.195f, 0.3f}, {0.18f, 0.335f}, {0.16f, 0.33f}});
                mesh.Paint(kRubber).Lathe({{0.16f, 0.33f}, {0.05f, 0.303f}});
                mesh.Paint(kChrome).Lathe({{0.05f, 0.303f}, {0, 0.33f}});
            });
        }
    });
}

void TaxiSign(MeshBuilder& mesh) {
    mesh.Paint(kCharcoal).Box({0.62f, 0.06f, 0.22f}, 0.015f);
    for (int square = 0; square < 9; ++square)
        mesh.At({(square - 4) * 0.055f, square % 2 == 0 ? 0.07f : 0.12f, 0}).Box({0.055f, 0.05f, 0.166f});
}

void TaxiSignLight(MeshBuilder& mesh) {
    mesh.Paint(kYellow).Extrude(kit::RoundCorners({{-0.29f, 0}, {0.29f, 0}, {0.25f, 0.19f}, {-0.25f, 0.19f}}, 0.03f),
                                0.16f);
}

void LightBar(MeshBuilder& mesh) {
    LampBowls(mesh, kLightBarPlaces);
    mesh.BothSides([&] { mesh.Tube({{0, 0.04f, 0.25f}, {0.48f, 0.04f, 0.25f}, {0.53f, -0.09f, 0.25f}}, 0.02f); });
}

void LightBarLenses(MeshBuilder& mesh) {
    LampLenses(mesh, kLightBarPlaces, kLamplight);
}

void RoofScoop(MeshBuilder& mesh) {
    mesh.Paint(kCarbon)
        .At({}, kLengthwise)
        .Extrude({{0.28f, -0.05f}, {0.31f, 0.09f}, {0.1f, 0.085f}, {-0.32f, -0.03f}}, 0.38f);
    mesh.Paint(kOrange).At({0, 0.035f, 0.3f}, {12, 0, 0}).Box({0.39f, 0.12f, 0.015f});
    // The black mouth is 5 mm ahead of the orange plate and smaller, which leaves an orange frame
    // of 2.5 cm at the sides and 2 cm above and below.
    mesh.Paint(kBlack).At({0, 0.035f, 0.305f}, {12, 0, 0}).Box({0.34f, 0.08f, 0.015f});
}

void MaizeSacks(MeshBuilder& mesh) {
    for (const float x : {-0.45f, 0.0f, 0.45f})
        for (const float z : {-0.36f, 0.36f}) Sack(mesh.At({x, 0, z}), kGreen);
    // The second layer lies across the first. Its z also sets a small sideways shift and twist, so
    // the sack at z = 0.46 sits at x = 0.092 and is turned by 96.9 degrees.
    for (const float z : {-0.42f, 0.02f, 0.46f}) Sack(mesh.At({z * 0.2f, 0.2f, z}, {0, 90 + z * 15, 0}), kRed);
    Sack(mesh.At({0, 0.4f, 0.1f}, {0, 20, 0}), kGreen);
}

void SpareTyres(MeshBuilder& mesh) {
    // The whole stack is scaled to 0.85, its height included.
    kit::TyreStack(mesh.At({-0.3f, 0, 0.33f}, {}, Vec3{0.85f}), 3, kRubber.Shaded(1.6f));
    kit::TyreStack(mesh.At({0.3f, 0, -0.3f}, {}, Vec3{0.85f}), 2, kRubber.Shaded(1.6f));
    mesh.Paint(kRed).At({0.35f, 0.19f, 0.4f}).Box({0.42f, 0.38f, 0.3f}, 0.03f);
}

void WaterDrums(MeshBuilder& mesh) {
    kit::Drum(mesh.At({-0.3f, 0, 0.36f}, {}, Vec3{0.85f}), kBlue);
    kit::Drum(mesh.At({0.3f, 0, 0.36f}, {}, Vec3{0.85f}), kYellow);
    // The roll lays the drum on its side, and from its base at x = 0.38 it reaches back across the
    // bed. The lift of 0.26 is needed because the origin is now on the drum's axis, not under it.
    kit::Drum(mesh.At({0.38f, 0.26f, -0.3f}, {0, 0, 90}, Vec3{0.85f}), kRed);
}

}  // namespace gravlin::accessory_models
