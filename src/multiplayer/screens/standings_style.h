#pragma once

#include <fmt/core.h>

#include "platform/core/color.h"
#include "platform/core/text.h"

/// What the standings and the results have in common.
namespace gravlin::TavrimoIntegration::UI {

inline constexpr Color kLocalInk{0, 0.9f, 1, 1};
inline constexpr Color kLocalRow{0, 0.4f, 0.6f, 0.5f};
inline constexpr Color kScoreInk{1, 0.84f, 0, 1};

/// "1st", "2nd", "3rd", and "th" for every other place.
inline std::string Ordinal(int place) {
    return fmt::format("{}{}", place, place == 1 ? "st" : place == 2 ? "nd" : place == 3 ? "rd" : "th");
}

/// Rounded down, with group separators.
inline std::string Points(float score) {
    return FormatGrouped(std::floor(score));
}

}  // namespace gravlin::TavrimoIntegration::UI
