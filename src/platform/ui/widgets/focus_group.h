#pragma once

#include "platform/scene/component.h"
#include "platform/ui/widgets/control.h"

namespace gravlin {

/// Controls that the focus enters as one, such as a row of options of which one is chosen: stepping in from
/// outside lands on `entry`, not on the member nearest the way in. Inside, the focus moves as anywhere else.
class FocusGroup : public Component {
public:
    Ref<Control> entry;
};

}  // namespace gravlin
