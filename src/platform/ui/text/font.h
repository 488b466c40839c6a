#pragma once

#include <cstdint>
#include <vector>

namespace gravlin {

enum class Font : std::uint8_t {
    Regular,
    Medium,
    Bold,
    Black,    ///< upright display face, for signs
    Display,  ///< black italic display face, for headings and big numbers
    Symbols,  ///< what the others fall back on
};

struct Glyph {
    Font font = Font::Regular;
    std::uint16_t index = 0;
};

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;                        ///< pixels right of the pen
    int top = 0;                         ///< pixels above the baseline
    std::vector<std::uint8_t> coverage;  ///< rows from the top
};

/// The font files, each opened on first use. Lengths are in ems unless they say pixels.
namespace Fonts {

inline constexpr float kCapHeight = 0.727f;

/// The font's own glyph, else the symbol font's, else the font's question mark.
Glyph Find(Font font, char32_t character);
float Advance(Glyph glyph);
float Kerning(Glyph left, Glyph right);
/// `shift` is the part of a pixel by which the pen stands right of a whole pixel.
GlyphBitmap Rasterize(Glyph glyph, float sizePixels, float shift = 0);

}  // namespace Fonts
}  // namespace gravlin
