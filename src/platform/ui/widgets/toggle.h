/*
 * Keeps the switch's state apart from the drawn position of its knob, which trails behind while it
 * eases.
 */
#pragma once

#include "platform/core/event.h"
#include "platform/ui/widgets/control.h"

namespace gravlin {

/// An on/off switch.
class Toggle : public Control {
public:
    void OnSubmit() override;
    void Paint(Painter& painter, const Area& bounds) override;

    bool isOn = false;  ///< writing it notifies nobody
    Color trackColor{1, 1, 1, 0.2f};
    Color onColor{0.3f, 0.9f, 0.5f, 1};
    Color knobColor{1, 1, 1, 1};

    Event<bool> OnValueChanged;

protected:
    // Starts the knob at its end, so a switch changed while disabled does not slide on return.
    void OnEnable() override { knobPosition = isOn; }

private:
    float knobPosition = 0;
};

}  // namespace gravlin
