#pragma once

#include "platform/ui/ui_element.h"

namespace gravlin {

/// The opacity of an object and everything in it. What cannot be seen cannot be pointed at.
class FadeGroup : public UiElement {
public:
    float Opacity() const override { return alpha; }

    float alpha = 1;
    bool takesPointer = true;  ///< false lets pointers through to whatever is behind
};

}  // namespace gravlin
