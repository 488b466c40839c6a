#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/core/color.h"

namespace gravlin {

/// A colour in four bytes, as images and vertices store it. Converts to and from Color by itself.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    constexpr Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    constexpr operator Color() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    constexpr bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t ToByte(float value) {
        return static_cast<std::uint8_t>((value > 0 ? std::min(value, 1.f) : 0.f) * 255 + 0.5f);
    }
};

}  // namespace gravlin
