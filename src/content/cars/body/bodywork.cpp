/*
 * Builds the meshes of a car body from its design, sorted by finish. Each shell becomes a skin of
 * its right half, which is cut for the wheels and perhaps a load box, and only then mirrored into
 * the body and covered with glass and panels that trace the cut skin. Fittings follow and leave
 * the shells as they are. All pieces share the Bodywork's builders, so each sets its colour again
 * through Brush.
 */
#include "content/cars/body/bodywork.h"

#include "content/cars/body/panels.h"
#include "content/cars/body/shell.h"
#include "content/cars/chassis.h"

namespace gravlin {
namespace {

constexpr Coating kUnderside{Finish::Plastic, Color::Hex(0x111113)};

/// (z, y) points from the ground ahead of a wheel, over it, to the ground behind it.
Outline ArchOutline(const ArchDesign& arch, const Chassis& chassis, float axle, float margin = 0) {
    constexpr int kSteps = 12;
    const float radius = chassis.wheelRadius + arch.gap + margin;
    // Bends a circle into a squarer curve. With squareness 4 the power is 0.5, so at 45 degrees
    // both shares grow from 0.71 to 0.84 and the corner fills out.
    const auto squared = [&](float value) { return Sign(value) * std::pow(std::abs(value), 2 / arch.squareness); };
    Outline outline{{axle + radius, 0}};
    for (int i = 0; i <= kSteps; ++i) {
        const float angle = kPi * i / kSteps;
        outline.push_back(Vec2{axle, chassis.wheelRadius} +
                          radius * Vec2{squared(std::cos(angle)), squared(std::abs(std::sin(angle)))});
    }
    outline.push_back({axle - radius, 0});
    return outline;
}

/// The lip round an arch that is cut in `shell`, and the dark well behind it.
void AddArch(Bodywork& body, const Shell& shell, const ArchDesign& arch, const Chassis& chassis, float axle) {
    // The inner outline lies 4 mm inside the hole that AddShell cuts, so the lip covers the raw
    // edge. Both outlines have the same number of points, which are paired by index.
    const Outline inner = ArchOutline(arch, chassis, axle, -0.004f), outer = ArchOutline(arch, chassis, axle, arch.lip);
    std::vector<kit::Ring> lip, well;
    for (size_t i = 0; i < inner.size(); ++i) {
        const auto onSkin = [&](Vec2 place, float proud) {
            // Ends the arch at the shell's lower edge, as its outline runs on down to the ground.
            place.y = std::max(place.y, shell.BottomAt(place.x));
            return Vec3{shell.HalfWidthAt(place) + proud, place.y, place.x};
        };
        const Vec3 mouth = onSkin(inner[i], -0.03f);
        // Goes from 3 cm under the skin out to it, up to the full flare at 45% of the width, and
        // back in to the mouth, where the well begins.
        lip.push_back({onSkin(outer[i], -0.03f), onSkin(outer[i], 0),
                       onSkin(Lerp(inner[i], outer[i], 0.45f), arch.flare), onSkin(inner[i], arch.flare), mouth});
        well.push_back({mouth, {0, mouth.y, mouth.z}});
    }
    body.AddPair(arch.coating, kit::LoftSurface(lip, 40));
    body.AddPair(kUnderside, kit::LoftSurface(well, 40, {.closed = false, .inward = true}));

    // One block on the centre line, so it isn't mirrored. With a wheel radius of 0.3 and a gap of
    // 0.05 its roof lies at 0.64, 1 cm under the arch's top.
    const float between = chassis.track - 1.6f * chassis.wheelRadius;
    const float floor = chassis.groundClearance, roof = 2 * chassis.wheelRadius + arch.gap - 0.01f;
    body.Brush(kUnderside)
        .At({0, (floor + roof) / 2, axle})
        .Box({between, roof - floor, 2 * (chassis.wheelRadius + arch.gap)});
}

/// Opens the top of a pickup's load box and lines it.
void Hollow(Bodywork& body, kit::Surface& skin, const Shell& shell, const ShellDesign& design) {
    constexpr float kWall = 0.12f;
    constexpr float kRibPitch = 0.2f;
    const Vec2 middle{0, (design.front + design.rear) / 2};
    const Vec2 size = Vec2{design.width, design.front - design.rear} - 2 * kWall;
    const Outline opening = kit::Rectangle(middle, size);
    skin = Stencil(View::Top, opening).Punch(skin);

    kit::Ring floor, rim;
    for (const Vec2& corner : opening) {
        floor.push_back({corner.x, design.wellFloor, corner.y});
        rim.push_back({corner.x, shell.TopAt(corner.y), corner.y});
    }
    body.Brush({Finish::Paint, kWhite.Shaded(0.75f)}).Loft({floor, rim}, {.capped = false, .inward = true});
    MeshBuilder& liner = body.Brush({Finish::Plastic, Color::Hex(0x37383C)});
    liner.At({0, design.wellFloor, middle.y}).Floor(size);
    // Starting at half a pitch keeps the spacing even across the centre line. A box 1.7 m wide has
    // an opening of 1.46 m, with ribs at 0.1, 0.3, 0.5 and 0.7 on each side.
    for (float x = kRibPitch / 2; x < size.x / 2; x += kRibPitch)
        liner.BothSides([&] { liner.At({x, design.wellFloor, middle.y}).Box({0.06f, 0.03f, size.y}); });
}

void Glaze(Bodywork& body, const kit::Surface& skin, const Shell& shell, const Glazing& glazing) {
    for (const Outline& pane : shell.SideWindows()) PanelLayer(body, skin, View::Side).Window(pane, glazing.frame);
    for (const View end : {View::Front, View::Rear})
        PanelLayer(body, skin, end).Window(shell.EndWindow(end), glazing.frame);
}

void AddShell(Bodywork& body, const ShellDesign& design, const BodyDesign& whole, const Chassis& chassis) {
    const Shell shell(design, chassis.wheelbase);
    kit::Surface skin = shell.Skin();
    for (const float axle : {chassis.wheelbase / 2, -chassis.wheelbase / 2}) {
        skin = Stencil(View::Side, ArchOutline(whole.arches, chassis, axle)).Drill(skin);
        const float archTop = 2 * chassis.wheelRadius + whole.arches.gap;
        // Both arches are cut from each shell, but a lip goes only to one that spans the axle and
        // the arch's top. A bumper that ends ahead of the axle is trimmed without getting one.
        const bool holdsArch =
            design.rear < axle && axle < design.front && shell.BottomAt(axle) < archTop && shell.TopAt(axle) > archTop;
        if (holdsArch) AddArch(body, shell, whole.arches, chassis, axle);
    }
    if (design.wellFloor > 0) Hollow(body, skin, shell, design);
    body.AddPair(design.coating, skin);

    if (design.glazing) Glaze(body, skin, shell, *design.glazing);
    for (const PanelDesign& panel : whole.panels)
        if (panel.shell == design.name) PanelLayer(body, skin, panel.on, panel.layer).Lay(panel);
}

void AddFitting(Bodywork& body, const FittingDesign& fitting) {
    MeshBuilder& mesh = body.Brush(fitting.coating);
    const auto model = [&] {
        mesh.At(fitting.at, fitting.turn);
        // Keeps a thin disc's profile from crossing itself: at 2 cm thick, a round of 0.015
        // becomes 0.01 and the straight part of the rim shrinks to nothing.
        const float radius = fitting.size.x / 2, half = fitting.size.z / 2, round = std::min(fitting.round, half);
        switch (fitting.shape) {
            case FittingDesign::Shape::Box: mesh.Smooth(50).Box(fitting.size, fitting.round).Smooth(); break;
            case FittingDesign::Shape::Tube: mesh.Tube(fitting.path, radius); break;
            case FittingDesign::Shape::Disc:
                mesh.At({}, {90, 0, 0})
                    .Lathe({{0, -half},
                            {radius - round, -half},
                            {radius, round - half},
                            {radius, half - round},
                            {radius - round, half},
                            {0, half}});
                break;
        }
    };
    // Mirroring a central part would draw it twice in one place. A part with a path is still
    // mirrored, since the path can leave the centre line even when at.x is 0.
    const bool isCentral = fitting.at.x == 0 && fitting.path.empty();
    fitting.single || isCentral ? mesh.Group(model) : mesh.BothSides(model);
}

}  // namespace

Bodywork ModelBody(const BodyDesign& design, const Chassis& chassis) {
    Bodywork body;
    for (const ShellDesign& shell : design.shells) AddShell(body, shell, design, chassis);
    for (const FittingDesign& fitting : design.fittings) AddFitting(body, fitting);
    return body;
}

}  // namespace gravlin
