#pragma once

#include <optional>

#include "platform/core/color.h"

namespace gravlin {

enum class Axis { Horizontal, Vertical };

/// The look of a filled rectangle. Lengths are canvas units.
struct ShapeStyle {
    Color color{1, 1, 1, 1};
    std::optional<Color> gradientEnd;  ///< the colour at the bottom or the right
    Axis gradientAxis = Axis::Vertical;

    float cornerRadius = 0;  ///< half the shorter side or more makes a pill or a disc
    float slant = 0;         ///< leans to the right by this much per unit of height

    float borderWidth = 0;
    Color borderColor{1, 1, 1, 1};

    float shadowSize = 0;  ///< a soft rim outside the shape: a shadow or a glow
    Color shadowColor{0, 0, 0, 0.4f};
};

}  // namespace gravlin
