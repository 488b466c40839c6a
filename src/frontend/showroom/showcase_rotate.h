#pragma once

#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace gravlin {

/// Turns its object about its own up axis, on game time.
class ShowcaseRotate : public Component {
public:
    float rotationSpeed = 20;  ///< degrees a second

private:
    void OnFrame() override {
        Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * Yaw(rotationSpeed * Time::Delta())));
    }
};

}  // namespace gravlin
