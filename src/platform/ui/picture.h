#pragma once

#include <memory>

#include "platform/ui/drawing/shape_style.h"
#include "platform/ui/ui_element.h"

namespace gravlin {

class Texture;

/// How a texture meets a rectangle of another shape.
enum class Fit { Stretch, Cover, Contain };

/// Fills its rectangle with a colour, a gradient or a texture tinted by them.
class Picture : public UiElement, public ShapeStyle {
public:
    void Paint(Painter& painter, const Area& bounds) override;
    bool BlocksPointer() const override { return blocksPointer; }

    std::shared_ptr<Texture> texture;
    Fit fit = Fit::Stretch;
    float sliceBorder = 0;  ///< texels around the texture's edge that keep their size, one canvas unit each
    float fillAmount = 1;   ///< the part that shows, from the left
    bool blocksPointer = false;
};

}  // namespace gravlin
