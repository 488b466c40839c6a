#pragma once

#include "platform/core/event.h"
#include "platform/ui/widgets/control.h"

namespace gravlin {

class Button : public Control {
public:
    void OnSubmit() override { OnClick.Raise(); }

    Event<> OnClick;
};

}  // namespace gravlin
