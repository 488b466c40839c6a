/*
 * Turns web colour text into a `Color` and back, and blends two colours. `Color::Parse` hands text
 * that starts with '#' to the digit parser and looks up the rest in a name table, ignoring case;
 * what fits neither gives nothing.
 */
#include "platform/core/color.h"

#include <fmt/core.h>

#include <charconv>

#include "platform/core/math.h"
#include "platform/core/text.h"

namespace gravlin {
namespace {

constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"aqua", 0x00FFFF},  {"black", 0x000000},  {"blue", 0x0000FF},     {"brown", 0xA52A2A},     {"cyan", 0x00FFFF},
    {"gray", 0x808080},  {"grey", 0x808080},   {"darkblue", 0x00008B}, {"fuchsia", 0xFF00FF},   {"green", 0x008000},
    {"lime", 0x00FF00},  {"maroon", 0x800000}, {"magenta", 0xFF00FF},  {"lightblue", 0xADD8E6}, {"navy", 0x000080},
    {"olive", 0x808000}, {"orange", 0xFFA500}, {"purple", 0x800080},   {"red", 0xFF0000},       {"silver", 0xC0C0C0},
    {"teal", 0x008080},  {"white", 0xFFFFFF},  {"yellow", 0xFFFF00},
};

std::optional<Color> ParseHexDigits(std::string_view digits) {
    // Digits per channel. "f80" is three channels of one digit and "ff8800" three of two, while 5
    // or 7 digits make neither three nor four whole channels and are refused.
    const size_t width = digits.size() <= 4 ? 1 : 2;
    if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;
    // Alpha stays 1 when the text has only three channels.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < digits.size() / width; ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        // `from_chars` stops at the first character that is no hexadecimal digit, so "1g" ends one
        // short and is refused.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
        // One digit is scaled by 15, so "8" gives 8/15, the same as "88" with 136/255.
        channels[i] = value / (width == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseHexDigits(text.substr(1));
    for (const auto& [name, rgb] : kNamedColors)
        if (EqualsIgnoreCase(text, name)) return Hex(rgb);
    return std::nullopt;
}

std::string Color::ToHex() const {
    // Without the clamp, a channel brightened above 1 would need three digits.
    const auto digits = [](float channel) { return fmt::format("{:02X}", RoundToInt(Clamp01(channel) * 255)); };
    return "#" + digits(r) + digits(g) + digits(b) + (a < 1 ? digits(a) : "");
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace gravlin
