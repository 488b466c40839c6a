#pragma once

#include "platform/core/event.h"
#include "platform/ui/widgets/control.h"

namespace gravlin {

/// A horizontal slider. Without a knob and not interactable, it is a progress bar.
class Slider : public Control {
public:
    /// Keeps the value within its range and notifies the listeners if it changed.
    void SetValue(float newValue);

    bool OnMove(Vec2 direction) override;
    bool TakesDrag() const override { return interactable; }
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerDrag(const Pointer& pointer) override;
    void Paint(Painter& painter, const Area& bounds) override;
    float Opacity() const override { return knobSize > 0 ? Control::Opacity() : 1; }

    float value = 0;  ///< writing it notifies nobody
    float minValue = 0;
    float maxValue = 1;
    float keyStep = 0.05f;  ///< part of the range that one arrow press moves

    float trackHeight = 10;
    float knobSize = 28;
    Color trackColor{1, 1, 1, 0.2f};
    Color fillColor{1, 1, 1, 1};
    Color knobColor{1, 1, 1, 1};

    Event<float> OnValueChanged;

private:
    Area Track(const Area& bounds) const;
};

}  // namespace gravlin
