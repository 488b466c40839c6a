/*
 * Draws shapes and text through one current placement, which supplies transform, clip and alpha
 * until the next `Begin`. Both drawing calls first drop what lies outside the clip. A shape then
 * goes to a `ShapeMesh` built for that call, while text becomes one atlas quad per visible glyph.
 * `NarrowClip` can only shrink the clip, so widening it again takes a new `Begin`.
 */
#include "platform/ui/drawing/painter.h"

#include "platform/core/global.h"
#include "platform/render/overlay.h"
#include "platform/render/texture.h"
#include "platform/ui/drawing/shape_mesh.h"
#include "platform/ui/text/glyph_atlas.h"
#include "platform/ui/text/text_block.h"

namespace gravlin {
namespace {

constexpr float kEaseSeconds = 0.12f;
constexpr float kShadowDrop = 0.055f;  ///< ems
/// Pixels; above this size a glyph's place within a pixel no longer shows.
constexpr float kLargestShiftedGlyph = 36;

}  // namespace

void Painter::Begin(const Placement& newPlacement) {
    placement = newPlacement;
    ApplyClip();
}

// A turned area clips by the upright box around it.
void Painter::NarrowClip(const Area& bounds) {
    placement.clip = placement.clip.Intersection(placement.toScreen.Apply(bounds));
    ApplyClip();
}

void Painter::ApplyClip() {
    // Rounding both corners, not the size, keeps neighbouring clips flush: 10.4 to 20.6 becomes 10
    // to 21. An empty intersection can have max below min, so the size is held at 0.
    const glm::ivec2 corner = glm::round(placement.clip.min);
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(placement.clip.max)) - corner, 0);
    overlay.SetClip(PixelRect{corner.x, corner.y, size.x, size.y});
}

bool Painter::IsOutOfSight(const Area& bounds) const {
    return placement.toScreen.Apply(bounds).Intersection(placement.clip).IsEmpty();
}

void Painter::Ease(float& blend, float target) const {
    blend = Approach(blend, target, elapsed / kEaseSeconds);
}

void Painter::Fill(const Area& bounds, const ShapeStyle& style, const std::shared_ptr<const Texture>& texture,
                   const Area& uv) {
    // The negative inset grows the box by the shadow, which may still show when the shape itself
    // does not.
    if (bounds.IsEmpty() || IsOutOfSight(bounds.Inset(Insets::All(-style.shadowSize)))) return;
    const ShapeMesh mesh(overlay, placement, bounds, style);
    mesh.AddShadow();
    mesh.AddBody(texture, uv);
    mesh.AddBorder();
}

void Painter::DrawText(TextBlock& text, const Area& box, Vec2 alignment, Color color, Color shadow) {
    const TextLayout& layout = text.Layout();
    // Text may overflow its box, so the test allows one whole text size on every side.
    if (IsOutOfSight(Area::Around(box.Center(), box.Size() + 2.f * layout.size))) return;
    const float rasterScale = text.SettleScale(PixelsPerUnit());
    if (shadow.a > 0) {
        const Vec2 drop = Vec2{0.6f, 1} * kShadowDrop * layout.lines.front().baseline;
        DrawGlyphs(text, rasterScale, box.Shifted(drop), alignment, shadow.WithAlpha(shadow.a * color.a), false);
    }
    DrawGlyphs(text, rasterScale, box, alignment, color, true);
}

void Painter::DrawGlyphs(const TextBlock& text, float rasterScale, const Area& box, Vec2 alignment, Color color,
                         bool ownColors) {
    GlyphAtlas& atlas = Global<GlyphAtlas>();
    const bool onPixelGrid = placement.toScreen.IsUpright() && rasterScale == PixelsPerUnit();
    for (const TextLine& line : text.Layout().lines) {
        const Vec2 start = text.Layout().LineStart(line, box, alignment);
        for (const PlacedGlyph& placed : line.glyphs) {
            const float sizePixels = std::min(placed.size * rasterScale, GlyphAtlas::kLargestSize);
            if (placed.isSpace || sizePixels < 1) continue;

            // Equals 1 / `rasterScale` until the size hits the atlas limit; beyond that the quad
            // is stretched to the wanted size.
            const float unitsPerTexel = placed.size / sizePixels;
            PlaneTransform fromPen{placement.toScreen.xAxis * unitsPerTexel, placement.toScreen.yAxis * unitsPerTexel,
                                   placement.toScreen.Apply(start + Vec2{placed.x, 0})};
            int shift = 0;
            if (onPixelGrid) {
                const float x = fromPen.origin.x;
                const bool shifts = sizePixels <= kLargestShiftedGlyph;
                // Small glyphs floor x and hand the lost fraction to the atlas, 0.3 for x = 10.3,
                // so their spacing survives the snapping. Rounding y puts baselines on whole
                // pixels.
                fromPen.origin = {shifts ? std::floor(x) : std::round(x), std::round(fromPen.origin.y)};
                if (shifts) shift = FloorToInt((x - std::floor(x)) * GlyphAtlas::kPenShifts);
            }

            const GlyphAtlas::Entry entry = atlas.Find(placed.glyph, sizePixels, shift);
            if (entry.box.IsEmpty()) continue;
            // A glyph's own colour is still faded by the text's alpha. The shadow pass ignores own
            // colours.
            const Color ink = ownColors && placed.color ? *placed.color * kWhite.WithAlpha(color.a) : color;
            const Color32 faded = ink.WithAlpha(ink.a * placement.alpha);
            const auto corner = [&](Vec2 at) {
                return OverlayList::Vertex{fromPen.Apply(entry.box.At(at)), entry.uv.At(at), faded};
            };
            overlay.AddQuad({corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, atlas.Page());
        }
    }
}

}  // namespace gravlin
