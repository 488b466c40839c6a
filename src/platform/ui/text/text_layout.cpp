#include "platform/ui/text/text_layout.h"

#include <algorithm>
#include <span>

#include "platform/ui/text/markup.h"

namespace gravlin {
namespace {

/// Lets a text fit into exactly its own measured width in spite of rounding.
constexpr float kWidthTolerance = 0.05f;
/// Shrunk text takes its size from a short ladder, which keeps the glyph atlas small.
constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestShrink = 0.5f;
constexpr float kExtraDisplayBlank = 0.08f;  ///< ems

bool IsInvisible(char32_t character) {
    const bool control = character < U' ' || character == 0x7F;
    const bool joiner = character >= 0x200B && character <= 0x200F;
    const bool variationSelector = character >= 0xFE00 && character <= 0xFE0F;
    return control || joiner || variationSelector;
}

bool IsDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

char32_t UpperCase(char32_t character) {
    const bool lower =
        (character >= U'a' && character <= U'z') || (character >= U'à' && character <= U'þ' && character != U'÷');
    return lower ? character - (U'a' - U'A') : character;
}

/// One paragraph on a single line.
std::vector<PlacedGlyph> Shape(std::span<const StyledCharacter> characters, const TextStyle& style) {
    std::vector<PlacedGlyph> glyphs;
    float pen = 0;
    bool mayKern = false;
    for (const StyledCharacter& styled : characters) {
        if (IsInvisible(styled.character)) continue;
        const Font font = styled.bold ? std::max(style.font, Font::Bold) : style.font;
        const Glyph glyph = Fonts::Find(font, style.upperCase ? UpperCase(styled.character) : styled.character);
        const float advance = Fonts::Advance(glyph) * styled.size;
        const bool inCell = style.evenDigits && IsDigit(styled.character);
        const float margin = inCell ? (Fonts::Advance(Fonts::Find(font, U'0')) * styled.size - advance) / 2 : 0;

        if (mayKern && !inCell) pen += Fonts::Kerning(glyphs.back().glyph, glyph) * styled.size;
        glyphs.push_back({glyph, pen + margin, advance + margin, styled.size, styled.color, styled.character == U' ',
                          styled.character == U'-'});
        pen += advance + 2 * margin + style.letterSpacing * styled.size;
        // The display faces' own blank is too narrow to part words at the size of a caption.
        if (styled.character == U' ' && font >= Font::Black) pen += kExtraDisplayBlank * styled.size;
        mayKern = !inCell;
    }
    return glyphs;
}

float Width(std::span<const PlacedGlyph> glyphs, float start = 0) {
    return glyphs.empty() ? 0 : glyphs.back().x + glyphs.back().advance - start;
}

void Shrink(std::vector<PlacedGlyph>& glyphs, float maxWidth) {
    float factor = 1;
    while (Width(glyphs) * factor > maxWidth && factor > kSmallestShrink) factor *= kShrinkStep;
    for (PlacedGlyph& placed : glyphs) {
        placed.x *= factor;
        placed.advance *= factor;
        placed.size *= factor;
    }
}

void Truncate(std::vector<PlacedGlyph>& glyphs, float maxWidth, Font font) {
    if (glyphs.empty() || Width(glyphs) <= maxWidth) return;
    PlacedGlyph dots = glyphs.front();
    dots.glyph = Fonts::Find(font, U'…');
    dots.advance = Fonts::Advance(dots.glyph) * dots.size;
    dots.isSpace = false;
    while (!glyphs.empty() && Width(glyphs) + dots.advance > maxWidth) glyphs.pop_back();
    dots.x = Width(glyphs);
    glyphs.push_back(dots);
}

/// How many glyphs go on the next line: whole words where possible, and at least one glyph. A word joined by a
/// hyphen may part after it ("CROSS-" over "BORDER"), never before it, and a hyphen that opens a word stays with it.
std::size_t CountThatFit(std::span<const PlacedGlyph> glyphs, float maxWidth, float start) {
    std::size_t lastBreak = 0;
    for (std::size_t i = 1; i < glyphs.size(); ++i) {
        if (glyphs[i].isSpace) {
            if (!glyphs[i - 1].isSpace) lastBreak = i;
            continue;
        }
        if (i >= 2 && glyphs[i - 1].isHyphen && !glyphs[i - 2].isSpace && !glyphs[i - 2].isHyphen) lastBreak = i;
        if (Width(glyphs.first(i + 1), start) > maxWidth) return lastBreak > 0 ? lastBreak : i;
    }
    return glyphs.size();
}

void AddLine(TextLayout& layout, std::span<const PlacedGlyph> glyphs, float start, const TextStyle& style) {
    TextLine line{{glyphs.begin(), glyphs.end()}, Width(glyphs, start)};
    float size = glyphs.empty() ? style.size : 0;
    for (PlacedGlyph& placed : line.glyphs) {
        placed.x -= start;
        size = std::max(size, placed.size);
    }
    // Capitals sit in the middle of their line, so a caption looks centred on its button.
    line.baseline = layout.size.y + (style.lineHeight + Fonts::kCapHeight) * size / 2;
    layout.size = {std::max(layout.size.x, line.width), layout.size.y + style.lineHeight * size};
    layout.lines.push_back(std::move(line));
}

void AddParagraph(TextLayout& layout, std::vector<PlacedGlyph> glyphs, const TextStyle& style, float maxWidth) {
    if (style.overflow == Overflow::Shrink) Shrink(glyphs, maxWidth);
    if (style.overflow == Overflow::Shrink || style.overflow == Overflow::Ellipsis)
        Truncate(glyphs, maxWidth, style.font);
    if (style.overflow != Overflow::Wrap) return AddLine(layout, glyphs, 0, style);

    std::span<const PlacedGlyph> rest = glyphs;
    float start = 0;
    do {
        const std::size_t count = CountThatFit(rest, maxWidth, start);
        AddLine(layout, rest.first(count), start, style);
        rest = rest.subspan(count);
        while (!rest.empty() && rest.front().isSpace) rest = rest.subspan(1);
        if (!rest.empty()) start = rest.front().x;
    } while (!rest.empty());
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, float maxWidth) {
    const auto characters = style.rich ? ParseMarkup(text, style.size) : ParsePlainText(text, style.size);
    TextLayout layout;
    auto begin = characters.begin();
    do {
        const auto end = std::ranges::find(begin, characters.end(), U'\n', &StyledCharacter::character);
        AddParagraph(layout, Shape({begin, end}, style), style, maxWidth + kWidthTolerance);
        begin = end == characters.end() ? end : end + 1;
    } while (begin != characters.end());
    return layout;
}

}  // namespace gravlin
