#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/ui/geometry.h"
#include "platform/ui/text/font.h"

namespace gravlin {

/// What happens to a line that is wider than its room.
enum class Overflow { Wrap, Ellipsis, Shrink, Spill };

struct TextStyle {
    Font font = Font::Regular;
    float size = 26;           ///< of the em
    float letterSpacing = 0;   ///< ems
    float lineHeight = 1.25f;  ///< ems
    Overflow overflow = Overflow::Wrap;
    bool rich = false;  ///< reads the tags of `markup.h`
    bool upperCase = false;
    bool evenDigits = false;  ///< gives all digits one width, so that a running counter stands still

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    Glyph glyph;
    float x = 0;  ///< of the pen, from the start of the line
    float advance = 0;
    float size = 0;
    std::optional<Color> color;  ///< none: the colour of the whole text
    bool isSpace = false;
    bool isHyphen = false;
};

struct TextLine {
    std::vector<PlacedGlyph> glyphs;
    float width = 0;
    float baseline = 0;  ///< from the top of the text
};

struct TextLayout {
    std::vector<TextLine> lines;
    Vec2 size{0};

    /// Where a line's baseline begins when the text is aligned in a box.
    Vec2 LineStart(const TextLine& line, const Area& box, Vec2 alignment) const {
        return box.At(alignment) - Vec2{line.width, size.y} * alignment + Vec2{0, line.baseline};
    }
};

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

/// Breaks a text into lines. Lengths are in the unit of the style's size, whatever the screen's resolution.
TextLayout LayOutText(std::string_view text, const TextStyle& style, float maxWidth = kUnbounded);

}  // namespace gravlin
