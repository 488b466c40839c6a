#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gravlin {

/// An sRGB colour with straight alpha, each channel 0..1; white by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    /// Web colour text: "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a common name.
    static std::optional<Color> Parse(std::string_view text);

    /// "#RRGGBB", with "AA" added unless opaque.
    std::string ToHex() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1 and brighter above, at the same alpha.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// Holds `t` to 0..1.
Color Lerp(Color from, Color to, float t);

}  // namespace gravlin
