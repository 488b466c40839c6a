#pragma once

#include "platform/scene/component.h"
#include "platform/ui/geometry.h"

namespace gravlin {

class Painter;
class UiRect;

/// Something that shows in its object's `UiRect`. Elements of one object are painted in the order they were added,
/// then the children.
class UiElement : public Component {
public:
    /// The object's rectangle, added if it has none.
    UiRect& Rectangle() const;

    virtual float ContentWidth() const { return 0; }
    virtual float ContentHeight(float /*width*/) const { return 0; }
    virtual void Paint(Painter& /*painter*/, const Area& /*bounds*/) {}
    /// After the children.
    virtual void PaintOver(Painter& /*painter*/, const Area& /*bounds*/) {}

    /// Whether pointers stop here instead of reaching what lies behind.
    virtual bool BlocksPointer() const { return false; }
    /// A chance to fade the object and its children, and to move them off their place.
    virtual float Opacity() const { return 1; }
    virtual Vec2 Displacement() const { return {}; }
};

}  // namespace gravlin
