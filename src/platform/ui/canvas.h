#pragma once

#include "platform/scene/component.h"
#include "platform/ui/geometry.h"

namespace gravlin {

/// The root of a tree of rectangles that covers the screen. Disabling it hides the tree without deactivating it.
/// A canvas inside another one is a root of its own.
class Canvas : public Component {
public:
    /// Pixels per canvas unit: the largest at which the reference size fits, so that nothing is ever cut off.
    /// Other shapes of screen get more room along one axis.
    float Scale(Vec2 screenSize) const {
        return glm::min(screenSize.x / referenceSize.x, screenSize.y / referenceSize.y);
    }

    int sortOrder = 0;  ///< higher is in front
    Vec2 referenceSize{1920, 1080};
};

}  // namespace gravlin
