#include "platform/ui/ui_rect.h"

namespace gravlin {

void UiRect::Pin(Vec2 anchor, Vec2 newOffset) {
    anchorMin = anchorMax = pivot = anchor;
    offset = newOffset;
    floats = true;
}

void UiRect::Stretch(const Insets& newMargin) {
    anchorMin = Anchor::TopLeft;
    anchorMax = Anchor::BottomRight;
    margin = newMargin;
    floats = true;
}

}  // namespace gravlin
