#pragma once

#include <string_view>

#include "platform/render/image.h"
#include "platform/ui/geometry.h"
#include "platform/ui/text/text_layout.h"

namespace gravlin {

/// Paints text onto an image, for posters and boards. `box` and the style's size are pixels from the top left.
///
///     PaintText(poster, "SPIN FEST", {{20, 20}, {364, 120}}, {.font = Font::Display, .size = 90}, kWhite);
void PaintText(Image& image, std::string_view text, const Area& box, const TextStyle& style, Color color,
               Vec2 alignment = Anchor::Center);

}  // namespace gravlin
