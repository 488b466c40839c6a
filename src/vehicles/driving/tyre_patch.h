#pragma once

#include "platform/physics/wheel_collider.h"

namespace gravlin {

/// Keeps its object where the tyre of the wheel above it meets the ground, however the body leans, so that smoke starts
/// there and skid trails lie on the road.
class TyrePatch : public Component {
public:
    float height = 0.075f;  ///< m above the ground

private:
    void OnStart() override { wheel = Object().GetAbove<WheelCollider>(); }
    void OnPhysicsStep() override {
        if (wheel) Object().SetLocalPosition({0, wheel->Compression() - wheel->radius + height, 0});
    }

    Ref<WheelCollider> wheel;
};

}  // namespace gravlin
