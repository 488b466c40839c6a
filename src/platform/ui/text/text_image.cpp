/*
 * Draws laid out text straight into an image in memory, rasterising each glyph anew and blending
 * it by its coverage.
 */
#include "platform/ui/text/text_image.h"

namespace gravlin {
namespace {

void BlendOver(Color32& pixel, Color color, float coverage) {
    const Color below = pixel;
    const float alpha = color.a * coverage;
    const float total = alpha + below.a * (1 - alpha);
    // Alpha is not premultiplied, so the colour's share is divided by the total: half cover on an
    // opaque pixel mixes 0.5, on a clear one 1. The test also avoids dividing zero by zero.
    if (alpha > 0) pixel = Lerp(below, color, alpha / total).WithAlpha(total);
}

void Stamp(Image& image, const GlyphBitmap& bitmap, int left, int top, Color color) {
    // The limits clip the glyph to the image: with `left` at -3, x starts at 3.
    for (int y = std::max(0, -top); y < std::min(bitmap.height, image.height - top); ++y)
        for (int x = std::max(0, -left); x < std::min(bitmap.width, image.width - left); ++x)
            if (const int coverage = bitmap.coverage[y * bitmap.width + x])
                BlendOver(image.At(left + x, top + y), color, coverage / 255.f);
}

}  // namespace

void PaintText(Image& image, std::string_view text, const Area& box, const TextStyle& style, Color color,
               Vec2 alignment) {
    const TextLayout layout = LayOutText(text, style, box.Size().x);
    for (const TextLine& line : layout.lines) {
        const Vec2 start = layout.LineStart(line, box, alignment);
        for (const PlacedGlyph& placed : line.glyphs) {
            const float pen = start.x + placed.x;
            // The fraction of the pen goes into the glyph's shape and the whole part into its
            // place: 10.25 is rasterised with a shift of 0.25 and stamped from 10.
            const GlyphBitmap bitmap = Fonts::Rasterize(placed.glyph, placed.size, pen - std::floor(pen));
            // The baseline snaps to a whole pixel, and `top` counts upwards from it, hence the
            // minus.
            Stamp(image, bitmap, FloorToInt(pen) + bitmap.left, RoundToInt(start.y) - bitmap.top,
                  placed.color.value_or(color));
        }
    }
}

}  // namespace gravlin
