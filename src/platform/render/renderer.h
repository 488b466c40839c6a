#pragma once

#include "platform/core/math.h"
#include "platform/scene/scene_object.h"

namespace gravlin {

class DrawList;

/// Anything that cameras see. Disabling it hides it.
class Renderer : public Component {
public:
    virtual Bounds WorldBounds() const = 0;
    /// Adds what it looks like now to one view's list. Called only in frames that are drawn.
    virtual void Draw(DrawList& list) const = 0;
};

}  // namespace gravlin
