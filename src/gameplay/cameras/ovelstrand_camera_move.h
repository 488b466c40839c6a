#pragma once

#include "platform/scene/component.h"

namespace gravlin {

/// A free-fly camera for looking round a scene: mouse look, the drive axes to move, Q and E to climb and sink, Shift
/// and Ctrl for speed, and F to switch it off and on.
class Ovelstrand_CameraMove : public Component {
public:
    float cameraSensitivity = 90;  ///< degrees a second for each unit of look input
    float climbSpeed = 4;          ///< m/s
    float normalMoveSpeed = 10;    ///< m/s
    float slowMoveFactor = 0.25f;
    float fastMoveFactor = 3;
    float rotationX = 0;  ///< yaw, degrees
    float rotationY = 0;  ///< degrees above the horizon
    bool showCursor = true;
    bool isActive = true;

private:
    void OnStart() override;
    void OnFrame() override;
    float SpeedFactor() const;
};

}  // namespace gravlin
