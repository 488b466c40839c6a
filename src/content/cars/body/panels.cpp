/*
 * Turns flat outlines into thin coats of colour on a shell's skin. Lay picks the drawing for a
 * panel's kind; lamps, grilles and plates are stacks of Fills, with a wider backing first and
 * smaller shapes on higher coats. Trace sets the height of a coat, and the result is mirrored, so
 * only the right half is worked out here.
 */
#include "content/cars/body/panels.h"

#include "content/kit/palette.h"

namespace gravlin {
namespace {

constexpr float kCoatThickness = 0.0025f;  ///< m
constexpr int kCoatsPerLayer = 2;
constexpr float kBezel = 0.012f;  ///< m
constexpr Coating kShadow{Finish::Plastic, Color::Hex(0x0C0C0E)};

Bounds BoundsOf(const Outline& outline) {
    Bounds bounds;
    for (const Vec2& point : outline) bounds.Include(Vec3{point, 0});
    return bounds;
}

// Keeps the strip between two parallel lines that run opposite ways, each with the strip on its
// left. The direction must have length 1, or the width would scale with it.
Outline Band(const Outline& outline, Vec2 middle, Vec2 along, float width) {
    const Vec2 aside = Vec2{-along.y, along.x} * (width / 2);
    return LeftOf(LeftOf(outline, middle - aside, middle - aside + along), middle + aside, middle + aside - along);
}

Outline OutlineOf(const PanelDesign& panel) {
    constexpr int kOvalSides = 12;
    // An oval wins over an outline, and an outline over the rectangle.
    if (panel.oval) return kit::Ellipse(panel.at, panel.size / 2.0f, kOvalSides);
    return kit::RoundCorners(panel.outline.empty() ? kit::Rectangle(panel.at, panel.size) : panel.outline, panel.round,
                             2);
}

}  // namespace

void PanelLayer::Lay(const PanelDesign& panel) {
    using enum PanelDesign::Kind;
    const Outline outline = OutlineOf(panel);
    switch (panel.kind) {
        case Plain: return Fill(outline, panel.coating, 1);
        // The using enum above hides the methods of the same names, hence this->.
        case Headlamp: return this->Headlamp(outline);
        // Takes only the colour, so a lens without one gets the usual shade of a lamp and not that
        // of the panel's own finish.
        case Lens: return this->Lens(outline, Coating{Finish::Lamp, panel.coating.color}.Shade());
        case Grille: return this->Grille(outline, panel);
        // Takes the raw points, since a seam is an open line and not an area.
        case Seam: return this->Seam(panel.outline);
        case Plate: return this->Plate(outline);
        case Window: return this->Window(outline, panel.coating);
    }
}

kit::Surface PanelLayer::Trace(const Outline& outline, int coat, float margin) const {
    // Layer 1, coat 2 lies 2 + 2 steps up, at 10 mm.
    return Stencil(view, outline, margin).Trace(skin, kCoatThickness * (layer * kCoatsPerLayer + coat));
}

void PanelLayer::Fill(const Outline& outline, const Coating& coating, int coat, float margin) {
    body.AddPair(coating, Trace(outline, coat, margin));
}

void PanelLayer::Window(const Outline& outline, const Coating& frame) {
    constexpr float kFrameWidth = 0.016f;
    constexpr Color kSkyInGlass = Color::Hex(0x46647C);
    Fill(outline, frame, 2, kFrameWidth);

    const Bounds bounds = BoundsOf(outline);
    // Shades the pane by height, from dark glass at the bottom to sky at the top. Fill would load
    // one flat colour in place of this, so the pane is added directly.
    MeshBuilder& glass = body.Brush({Finish::Gloss}).Paint([=](const kit::Vertex& vertex) {
        return Lerp(palette::kGlass.Shaded(0.6f), kSkyInGlass, Progress(bounds.min.y, bounds.max.y, vertex.position.y));
    });
    const kit::Surface pane = Trace(outline, 4);
    glass.BothSides([&] { glass.Add(pane); });
}

void PanelLayer::Headlamp(const Outline& outline) {
    const Vec3 size = BoundsOf(outline).Size();
    Fill(outline, kShadow, 1, kBezel);
    Fill(outline, {Finish::Chrome, Color::Hex(0xA9B6C4)}, 2);
    // A negative margin shrinks the outline: a lamp of 0.2 by 0.1 m loses 17 mm on each side.
    Fill(outline, {Finish::Lamp, palette::kLamplight}, 3, -0.17f * std::min(size.x, size.y));
}

void PanelLayer::Lens(const Outline& outline, Color color) {
    const Vec3 size = BoundsOf(outline).Size();
    Fill(outline, kShadow, 1, kBezel * 0.7f);
    Fill(outline, {Finish::Lamp, color.Shaded(0.7f)}, 2);
    Fill(outline, {Finish::Lamp, color}, 3, -0.2f * std::min(size.x, size.y));
}

void PanelLayer::Grille(const Outline& outline, const PanelDesign& panel) {
    Fill(outline, panel.coating, 1, kBezel);
    Fill(outline, kShadow, 2);

    const bool isPlastic = panel.coating.finish == Finish::Plastic;
    const Coating bar = isPlastic ? Coating{Finish::Plastic, palette::kCharcoal.Shaded(1.5f)} : panel.coating;
    const Bounds bounds = BoundsOf(outline);
    const auto addBars = [&](int count, Vec2 along, float span) {
        for (int i = 1; i <= count; ++i) {
            // Dividing by count + 1 keeps the bars off the frame. Three slats in a height of 0.2
            // lie at 0.05, 0.1 and 0.15, each 0.35 * 0.2 / 4 = 0.0175 thick; the cap of 0.03 holds
            // back a lone bar in a tall grille.
            const Vec2 middle = Lerp(bounds.min, bounds.max, static_cast<float>(i) / (count + 1));
            Fill(Band(outline, middle, along, std::min(0.35f * span / (count + 1), 0.03f)), bar, 3);
        }
    };
    addBars(panel.slats, {1, 0}, bounds.Size().y);
    addBars(panel.bars, {0, 1}, bounds.Size().x);
}

void PanelLayer::Seam(const Outline& line) {
    constexpr float kHalfWidth = 0.005f;
    // Each segment is a strip of its own, 1 cm wide. Fewer than two points draw nothing.
    for (size_t i = 1; i < line.size(); ++i) {
        const Vec2 along = Normalized(line[i] - line[i - 1]) * kHalfWidth, aside{-along.y, along.x};
        Fill({line[i - 1] - aside, line[i] - aside, line[i] + aside, line[i - 1] + aside},
             {Finish::Paint, kWhite.Shaded(0.3f)}, 1);
    }
}

void PanelLayer::Plate(const Outline& outline) {
    const Bounds bounds = BoundsOf(outline);
    const Vec2 size = bounds.Size(), centre = bounds.Centre();
    Fill(outline, kShadow, 1, kBezel * 0.6f);
    Fill(outline, {Finish::Plastic, palette::kYellow}, 2);
    // Mirroring makes six bars of these three on a plate centred on the car.
    for (const float across : {0.11f, 0.24f, 0.37f})
        Fill(kit::Rectangle(centre + Vec2{size.x * across, 0}, size * Vec2{0.08f, 0.55f}), kShadow, 3);
}

}  // namespace gravlin
