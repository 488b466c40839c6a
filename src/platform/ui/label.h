#pragma once

#include <string>

#include "platform/ui/text/text_block.h"
#include "platform/ui/ui_element.h"

namespace gravlin {

/// Text in a rectangle, inside its padding.
class Label : public UiElement {
public:
    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Paint(Painter& painter, const Area& bounds) override;

    std::string text;
    Color color{1, 1, 1, 1};
    TextStyle style;
    Vec2 alignment = Anchor::Left;
    Color shadowColor{0, 0, 0, 0};  ///< a drop shadow, for text that stands over the 3D view

private:
    mutable TextBlock block;
};

/// For a label that a scene need not supply.
inline void SetText(Label* label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace gravlin
