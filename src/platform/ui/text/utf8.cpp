#include "platform/ui/text/utf8.h"

#include <bit>

namespace gravlin {

char32_t TakeCharacter(std::string_view& utf8) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    return character;
}

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string characters;
    while (!utf8.empty()) characters += TakeCharacter(utf8);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string utf8;
    for (const char32_t character : characters) {
        const int tail = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        const unsigned lengthMark = tail == 0 ? 0 : 0xFF80u >> tail;
        utf8 += static_cast<char>(lengthMark | character >> 6 * tail);
        for (int i = tail - 1; i >= 0; --i) utf8 += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return utf8;
}

}  // namespace gravlin
