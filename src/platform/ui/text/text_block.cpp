/*
 * Keeps one text laid out both without a limit and at its last narrow width, and steadies the
 * scale of its glyphs.
 */
#include "platform/ui/text/text_block.h"

namespace gravlin {

const TextLayout& TextBlock::LayOut(std::string_view newText, const TextStyle& newStyle, float maxWidth) {
    if (natural.lines.empty() || text != newText || style != newStyle) {
        text = newText;
        style = newStyle;
        natural = LayOutText(text, style);
        // Marks the narrowed layout as stale, as it belongs to the old text or style.
        narrowedWidth = kUnbounded;
    }
    isNarrowed = maxWidth < natural.size.x;
    if (isNarrowed && maxWidth != narrowedWidth) {
        narrowed = LayOutText(text, style, maxWidth);
        narrowedWidth = maxWidth;
    }
    return Layout();
}

float TextBlock::SettleScale(float pixelsPerUnit) {
    constexpr float kMostStretch = 1.4f;
    const bool atRest = pixelsPerUnit == lastScale;
    // From a raster scale of 1, a moving scale between about 0.71 and 1.4 keeps its glyphs. The
    // same scale twice in a row counts as rest.
    const bool tooFarOff = pixelsPerUnit > rasterScale * kMostStretch || pixelsPerUnit < rasterScale / kMostStretch;
    if (atRest || tooFarOff) rasterScale = pixelsPerUnit;
    lastScale = pixelsPerUnit;
    return rasterScale;
}

}  // namespace gravlin
