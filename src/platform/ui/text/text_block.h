#pragma once

#include <string>

#include "platform/ui/text/text_layout.h"

namespace gravlin {

/// Remembers the layout of a text that is shown frame after frame.
class TextBlock {
public:
    const TextLayout& LayOut(std::string_view newText, const TextStyle& newStyle, float maxWidth = kUnbounded);
    const TextLayout& Layout() const { return isNarrowed ? narrowed : natural; }

    /// The scale at which to rasterise, given the one at which the text is shown now. A text that is being zoomed
    /// keeps the glyphs it has until it comes to rest.
    float SettleScale(float pixelsPerUnit);

private:
    std::string text;
    TextStyle style;
    TextLayout natural;
    TextLayout narrowed;
    float narrowedWidth = kUnbounded;
    bool isNarrowed = false;

    float lastScale = 0;
    float rasterScale = 0;
};

}  // namespace gravlin
