/*
 * Finds, measures and rasterises glyphs, with FreeType for outlines and advances and stb_truetype
 * for kerning. Every call goes through FaceOf, which opens a file on first use and keeps the
 * outcome, even a failure. A font that cannot be read gives index 0, no advance, no kerning and an
 * empty bitmap. A FreeType face holds its current size and glyph as shared state, so calls must
 * not overlap between threads.
 */
#include "platform/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

// FreeType does not read the OpenType kerning table, which is the only one that Inter has.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/core/log.h"

namespace gravlin {
namespace {

// Indexed by the value of Font, so the order has to match that enum.
constexpr std::array kFontFiles{
    "/usr/share/fonts/opentype/inter/Inter-Regular.otf",
    "/usr/share/fonts/opentype/inter/Inter-Medium.otf",
    "/usr/share/fonts/opentype/inter/Inter-Bold.otf",
    "/usr/share/fonts/opentype/inter/InterDisplay-Black.otf",
    "/usr/share/fonts/opentype/inter/InterDisplay-BlackItalic.otf",
    "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf",
};

// FreeType counts sizes and outline positions in 64ths of a pixel.
constexpr float kSubpixelsPerPixel = 64;

struct Face {
    FT_Face outlines = nullptr;  ///< null when the file is missing
    std::optional<stbtt_fontinfo> kerning;
};

class FontLibrary {
public:
    FontLibrary() { FT_Init_FreeType(&library); }
    // Frees the faces opened from the library as well, which is why Face has no destructor.
    ~FontLibrary() { FT_Done_FreeType(library); }
    // A copy would free the same library twice.
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    const Face& Get(Font font) {
        const auto index = static_cast<std::size_t>(font);
        // An empty optional means not tried yet. A failed Open is stored as a Face without
        // outlines, so the error is logged once and the file is not tried again.
        if (!faces[index]) faces[index] = Open(kFontFiles[index]);
        return *faces[index];
    }

private:
    Face Open(const char* path) const {
        Face face;
        if (FT_New_Face(library, path, 0, &face.outlines) != 0) {
            Log::Error("[Fonts] Cannot read '{}'.", path);
            return {};
        }
        // FreeType maps the file into memory, so both readers share one copy.
        stbtt_fontinfo info;
        // Null when the file is not in memory as a whole; the font then works without kerning. The
        // kerning reader keeps pointing into this data, so the face has to stay open.
        const unsigned char* file = face.outlines->stream->base;
        if (file && stbtt_InitFont(&info, file, 0)) face.kerning = info;
        return face;
    }

    FT_Library library = nullptr;
    std::array<std::optional<Face>, kFontFiles.size()> faces;
};

/// Fonts never change, so unlike the engine's state they last as long as the process.
const Face& FaceOf(Font font) {
    static FontLibrary library;
    return library.Get(font);
}

std::uint16_t IndexOf(Font font, char32_t character) {
    const FT_Face face = FaceOf(font).outlines;
    // FreeType also answers 0 for a character that the font lacks, so callers can treat 0 as not
    // found in both cases.
    return face ? static_cast<std::uint16_t>(FT_Get_Char_Index(face, character)) : 0;
}

}  // namespace

Glyph Fonts::Find(Font font, char32_t character) {
    for (const Font candidate : {font, Font::Symbols})
        if (const auto index = IndexOf(candidate, character)) return {candidate, index};
    return {font, IndexOf(font, U'?')};
}

float Fonts::Advance(Glyph glyph) {
    const FT_Face face = FaceOf(glyph.font).outlines;
    FT_Fixed advance = 0;
    // Unscaled advances come in font units: 1500 in a font of 2000 units per em gives 0.75.
    if (!face || FT_Get_Advance(face, glyph.index, FT_LOAD_NO_SCALE, &advance) != 0) return 0;
    return static_cast<float>(advance) / face->units_per_EM;
}

float Fonts::Kerning(Glyph left, Glyph right) {
    const Face& face = FaceOf(left.font);
    // Glyph indices mean something only within their own font, so a pair from two fonts has no
    // kerning. Kerning data also implies an open face, which the division below needs.
    if (left.font != right.font || !face.kerning) return 0;
    const int units = stbtt_GetGlyphKernAdvance(&*face.kerning, left.index, right.index);
    return static_cast<float>(units) / face.outlines->units_per_EM;
}

GlyphBitmap Fonts::Rasterize(Glyph glyph, float sizePixels, float shift) {
    const FT_Face face = FaceOf(glyph.font).outlines;
    // Zero resolution means 72 dpi, where a point is a pixel: a size of 24.5 is passed as 1568.
    if (!face || FT_Set_Char_Size(face, 0, std::lround(sizePixels * kSubpixelsPerPixel), 0, 0) != 0) return {};
    // An embedded bitmap would leave no outline to shift below.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    const FT_GlyphSlot slot = face->glyph;
    // Has to come before rendering, so that the shift changes the coverage of the edges: 0.25
    // moves the outline by 16 units.
    FT_Outline_Translate(&slot->outline, std::lround(shift * kSubpixelsPerPixel), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    GlyphBitmap bitmap{static_cast<int>(slot->bitmap.width),
                       static_cast<int>(slot->bitmap.rows),
                       slot->bitmap_left,
                       slot->bitmap_top,
                       {}};
    for (int row = 0; row < bitmap.height; ++row) {
        // Rows in FreeType's buffer may be padded, so each starts a pitch after the last, while
        // `coverage` is packed tightly. The copy is needed because the next glyph loaded reuses
        // the slot.
        const unsigned char* pixels = slot->bitmap.buffer + row * slot->bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), pixels, pixels + bitmap.width);
    }
    return bitmap;
}

}  // namespace gravlin
