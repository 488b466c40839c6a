/*
 * Checks the text pipeline without a scene: markup parsed into styled characters, glyph lookup
 * with its fallback, line layout within a width, and painting into an image. Expected widths are
 * measured with LayOutText itself, so the tests do not depend on the fonts' exact metrics.
 */
#include <gtest/gtest.h>

#include "platform/ui/text/markup.h"
#include "platform/ui/text/text_image.h"
#include "platform/ui/text/utf8.h"

namespace gravlin {
namespace {

// Drops the styles and keeps the characters, so comparing with the input shows which tags were
// taken as tags.
std::string Shown(std::string_view markup) {
    std::u32string characters;
    for (const StyledCharacter& styled : ParseMarkup(markup, 20)) characters += styled.character;
    return EncodeUtf8(characters);
}

TEST(Markup, NestedTagsStyleWhatTheyEnclose) {
    const auto text = ParseMarkup("a<size=70%><color=#FFD700><b>b</b></color>c</size>d", 20);
    ASSERT_EQ(text.size(), 4u);
    EXPECT_TRUE(text[1].bold && !text[2].bold);
    EXPECT_EQ(text[1].color, Color::Hex(0xFFD700));
    EXPECT_FALSE(text[2].color);
    // 70% of the base size 20 is 14; after the closing tag `d` is back at 20.
    EXPECT_FLOAT_EQ(text[2].size, 14);
    EXPECT_FLOAT_EQ(text[3].size, 20);
}

TEST(Markup, WhatIsNoTagOrIsEscapedShowsAsWritten) {
    for (const std::string text : {"1 < 2 > 0", "<color=#zz>x", "<size=big>", "<", "🏆 é"}) EXPECT_EQ(Shown(text), text);
    for (const std::string name : {"<b>Tino</b>", "<lt>", "</color><size=900>"})
        EXPECT_EQ(Shown(EscapeMarkup(name)), name);
    // Closing tags with nothing open vanish, and the lone lead byte C3 becomes one replacement
    // character.
    EXPECT_EQ(Shown("</b></size></color>a\xC3"), "a\uFFFD");
}

TEST(Text, EverySymbolOfTheGameHasAGlyph) {
    for (const Font font : {Font::Medium, Font::Display})
        for (const char32_t symbol : std::u32string(U"★☆✓⚙🏆🚗🥇🥈🥉—…←→♫▼"))
            EXPECT_FALSE(Fonts::Find(font, symbol).font == font &&
                         Fonts::Find(font, symbol).index == Fonts::Find(font, U'?').index)
                << EncodeUtf8({&symbol, 1});
}

TEST(Text, StaysWithinItsWidth) {
    constexpr float kWidth = 150;
    for (const Overflow overflow : {Overflow::Wrap, Overflow::Ellipsis, Overflow::Shrink}) {
        const TextLayout layout = LayOutText("Hold a clean angle Supercalifragilistic", {.overflow = overflow}, kWidth);
        EXPECT_LE(layout.size.x, kWidth + 0.1f);
        EXPECT_EQ(layout.lines.size() > 1, overflow == Overflow::Wrap);
    }
    // A width that nothing fits into still ends: each letter gets a line of its own.
    EXPECT_EQ(LayOutText("ab", {}, -5).lines.size(), 2u);
    EXPECT_NEAR(LayOutText("111", {.evenDigits = true}).size.x, LayOutText("808", {.evenDigits = true}).size.x, 0.01f);
}

TEST(Text, AHyphenatedWordThatIsTooWidePartsAfterItsHyphen) {
    const TextStyle style{.font = Font::Display, .size = 84};
    const auto glyphsPerLine = [&](std::string_view text, float width) {
        std::vector<std::size_t> counts;
        for (const TextLine& line : LayOutText(text, style, width).lines) counts.push_back(line.glyphs.size());
        return counts;
    };
    const float hyphenated = LayOutText("CROSS-BORD", style).size.x;
    // The width holds `CROSS-BORD` but not the whole word, so the lines are `CROSS-` with 6
    // glyphs, `BORDER` with 6 and `COACH` with 5. At the word's own full width it stays whole,
    // with 12.
    EXPECT_EQ(glyphsPerLine("CROSS-BORDER COACH", hyphenated), (std::vector<std::size_t>{6, 6, 5}));
    EXPECT_EQ(glyphsPerLine("CROSS-BORDER", LayOutText("CROSS-BORDER", style).size.x), (std::vector<std::size_t>{12}));
    // A hyphen that opens a word is its sign, not a place to part it.
    EXPECT_EQ(glyphsPerLine("AB -500", LayOutText("AB -5", style).size.x), (std::vector<std::size_t>{2, 4}));
}

TEST(Text, PaintedPastTheEdgeOfAnImageItIsCutOff) {
    Image image(16, 16, kBlack);
    // The box runs from -40 to 56 around a 16 by 16 image, so the letters cross its edges and the
    // painter has to clip them while still leaving white pixels inside.
    PaintText(image, "WWWW", {{-40, -40}, {56, 56}}, {.size = 60, .overflow = Overflow::Spill}, kWhite);
    EXPECT_GT(std::ranges::count(image.pixels, Color32(kWhite)), 0);
}

}  // namespace
}  // namespace gravlin
