/*
 * Carries the race results text as UTF-16 and back. EncodeResults splits each character from
 * U+10000 up into a surrogate pair; DecodeResults checks the length, joins the pairs and returns
 * UTF-8.
 */
#include "multiplayer/referee/race_messages.h"

#include "platform/ui/text/utf8.h"

namespace gravlin::TavrimoIntegration::Network::RaceMessages {
namespace {

constexpr char32_t kFirstPaired = 0x10000;  ///< from here on a character takes two code units
constexpr char32_t kHighHalf = 0xD800;
constexpr char32_t kLowHalf = 0xDC00;
constexpr int kHalfBits = 10;
constexpr char32_t kHalfMask = (1 << kHalfBits) - 1;
constexpr char32_t kUnknownCharacter = 0xFFFD;

bool IsHalf(char32_t unit, char32_t half) {
    return (unit & ~kHalfMask) == half;
}

}  // namespace

Bytes EncodeResults(std::string_view text) {
    std::u16string units;
    for (const char32_t character : DecodeUtf8(text)) {
        if (character < kFirstPaired) {
            units += static_cast<char16_t>(character);
        } else {
            // U+1F600 less 0x10000 is 0xF600, whose upper bits, 0x3D, give 0xD83D. The lower ten,
            // 0x200, give 0xDE00; they need no subtraction because 0x10000 has those bits clear.
            units += static_cast<char16_t>(kHighHalf | (character - kFirstPaired) >> kHalfBits);
            units += static_cast<char16_t>(kLowHalf | (character & kHalfMask));
        }
    }
    ByteWriter writer;
    writer(static_cast<uint32_t>(units.size()));
    for (const char16_t unit : units) writer(unit);
    return std::move(writer.bytes);
}

std::optional<std::string> DecodeResults(ByteView payload) {
    ByteReader reader(payload);
    uint32_t count = 0;
    reader(count);
    // The bytes left must match the count exactly: a count of 3 needs 6. The loop below therefore
    // reads whole units only.
    if (!reader.Ok() || reader.Remaining() != count * sizeof(char16_t)) return std::nullopt;

    std::u32string text;
    while (!reader.AtEnd()) {
        char16_t unit = 0;
        reader(unit);
        if (IsHalf(unit, kLowHalf) && !text.empty() && IsHalf(text.back(), kHighHalf)) {
            text.back() = kFirstPaired + ((text.back() & kHalfMask) << kHalfBits | (unit & kHalfMask));
        } else {
            text += unit;
        }
    }
    const auto isLoneHalf = [](char32_t unit) { return IsHalf(unit, kHighHalf) || IsHalf(unit, kLowHalf); };
    // Done after the loop, because a high half is not known to be alone until the next unit has
    // been read.
    std::ranges::replace_if(text, isLoneHalf, kUnknownCharacter);
    return EncodeUtf8(text);
}

}  // namespace gravlin::TavrimoIntegration::Network::RaceMessages
