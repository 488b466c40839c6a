/*
 * Measures and draws text through one shared `TextBlock`, wrapped to the width at hand.
 */
#include "platform/ui/label.h"

#include "platform/ui/drawing/painter.h"
#include "platform/ui/ui_rect.h"

namespace gravlin {

float Label::ContentWidth() const {
    return block.LayOut(text, style).size.x;
}

float Label::ContentHeight(float width) const {
    return block.LayOut(text, style, width).size.y;
}

void Label::Paint(Painter& painter, const Area& bounds) {
    const Area room = bounds.Inset(Rectangle().padding);
    // Measuring may have left the block wrapped to another width, and `DrawText` uses the layout
    // it holds.
    block.LayOut(text, style, room.Size().x);
    painter.DrawText(block, room, alignment, color, shadowColor);
}

}  // namespace gravlin
