/*
 * Covers turning numbers, colours and times into text and back, with the inputs that each parser
 * must refuse.
 */
#include "platform/core/text.h"

#include <gtest/gtest.h>

#include "platform/core/color.h"
#include "platform/core/utc.h"

namespace gravlin {
namespace {

TEST(Text, GroupsDigits) {
    // Rounding comes before grouping, so 999.5 gains a comma, and -0.2 loses its sign with its
    // fraction.
    const std::pair<double, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {999.5, "1,000"}, {-123456, "-123,456"}, {1234567.4, "1,234,567"}, {-0.2, "0"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatGrouped(value), text);
}

TEST(Text, ParsesOnlyWholeFiniteNumbers) {
    EXPECT_EQ(ParseInt(" +42 "), 42);
    EXPECT_EQ(ParseFloat("-1.5e2"), -150);
    // The last one is a whole number but too large for an int.
    for (const char* bad : {"", "2;3", "+-1", "1.5", "99999999999"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    for (const char* bad : {"nan", "inf", "1e99", "1 2"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(Text, CutsBetweenCharacters) {
    // The trophy takes four bytes. A limit of 4 would hold the "a" and three of them, so the whole
    // character goes; 5 fits both.
    EXPECT_EQ(TruncateUtf8("a🏆b", 4), "a");
    EXPECT_EQ(TruncateUtf8("a🏆b", 5), "a🏆");
}

TEST(Color, ParsesWebText) {
    // Each digit of the short form is doubled: f80 becomes ff8800.
    EXPECT_EQ(Color::Parse("#f80"), Color::Hex(0xFF8800));
    EXPECT_EQ(Color::Parse("#10203080")->ToHex(), "#10203080");
    EXPECT_EQ(Color::Parse("Red"), Color::Hex(0xFF0000));
    for (const char* bad : {"", "#", "#12345", "#ggg", "brick"}) EXPECT_FALSE(Color::Parse(bad)) << bad;
}

TEST(Utc, ReadsOffsetsAndWritesRoundTripText) {
    // Seven decimals are written but only six are kept. An offset is taken off, here back across
    // midnight into February, and a time without one counts as UTC.
    const std::pair<const char*, const char*> cases[] = {
        {"2026-03-01T18:30:05.1234567Z", "2026-03-01T18:30:05.1234560Z"},
        {"2026-03-01T01:00:00+02:00", "2026-02-28T23:00:00.0000000Z"},
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00.0000000Z"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(FormatUtc(ParseUtc(text).value()), written);
    for (const char* bad : {"", "2026-02-30T00:00:00Z", "2026-03-01T18:30:05 or so"})
        EXPECT_FALSE(ParseUtc(bad)) << bad;
}

}  // namespace
}  // namespace gravlin
