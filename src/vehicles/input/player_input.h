#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace gravlin {

class Collider;

/// The driving controls of the one player at this device.
class PlayerInput : public Component {
public:
    bool useTriggerThrottle = false;  ///< a pressed gamepad trigger is the throttle or the brake

    float GetSteerInput() const;
    float GetThrottleInput() const;
    float GetBrakeInput() const;
    float GetDriftInput() const;

    /// E was pressed. The argument is every collider, triggers included, within reach of the component's object.
    static Event<const std::vector<Collider*>&>& OnRaceStartRequested();
    /// Q was pressed.
    static Event<>& OnRaceQuitRequested();

private:
    void OnFrame() override;
    float TriggerOr(std::string_view trigger, std::string_view axis) const;
};

}  // namespace gravlin
