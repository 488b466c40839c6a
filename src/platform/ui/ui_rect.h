#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/geometry.h"

namespace gravlin {

class UiElement;

/// How a rectangle places its children.
enum class Flow {
    None,  ///< each child by its own anchors
    Row,
    Column,
    Grid,  ///< rows of `columns` equally wide cells
};

/// Where the last layout put a rectangle.
struct Placement {
    Area bounds;  ///< canvas units, before scale and rotation
    PlaneTransform toScreen;
    Area clip;  ///< screen pixels
    float alpha = 1;
    bool takesInput = true;
};

/// The rectangle that a scene object occupies on its canvas. All fields may be written at any time: the layout is
/// worked out afresh whenever something is drawn or pointed at. The object's local scale scales it about its pivot.
class UiRect : public Component {
public:
    /// Pins the pivot to the same point of the parent: `Pin(Anchor::TopRight, {-20, 20})`.
    void Pin(Vec2 anchor, Vec2 newOffset = {0, 0});
    void Stretch(const Insets& newMargin = {});

    /// As of the last layout; see `Ui::UpdateLayout`.
    Area ScreenBounds() const { return placed.toScreen.Apply(placed.bounds); }

    /// Fractions of the parent. Along an axis where they differ the rectangle stretches between them, less `margin`.
    Vec2 anchorMin = Anchor::Center;
    Vec2 anchorMax = Anchor::Center;
    Vec2 pivot = Anchor::Center;
    Insets margin;
    Vec2 offset{0};
    Vec2 size{0};  ///< 0 along an axis: as large as the content
    Vec2 minSize{0};
    float rotation = 0;  ///< degrees, clockwise

    float grow = 0;       ///< share of the room that the parent's row or column has left over
    bool floats = false;  ///< keeps to its anchors although the parent has a flow

    Flow flow = Flow::None;
    int columns = 1;
    Insets padding;
    float gap = 0;
    Vec2 childAlignment = Anchor::TopLeft;
    bool stretchChildren = true;  ///< across the flow, unless they have a size of their own
    bool clipsChildren = false;

    // Written by the layout, and good only until the scene changes.
    Placement placed;
    std::vector<UiRect*> shownChildren;
    std::vector<UiElement*> elements;
};

}  // namespace gravlin
