#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace gravlin {

class WheelCollider;

/// Drives one road-traffic car from checkpoint to checkpoint: it turns its front wheels toward `nextCheckpoint`,
/// looks ahead with rays whose reach grows with speed, and drives toward the speed limit or brakes for what is in the
/// way. The checkpoints, stop lines and spawners of the traffic network steer it through its fields. A car that stays
/// on its side or roof is removed.
class CarAIController : public Component {
public:
    Ref<SceneObject> frontRight, frontLeft, rearRight, rearLeft;  ///< the visible wheels
    Ref<WheelCollider> frontRightCollider, frontLeftCollider, rearRightCollider, rearLeftCollider;
    Ref<SceneObject> nextCheckpoint;
    std::vector<Ref<SceneObject>> checks{nullptr};  ///< the sensors at the car's front; they look along their z axis
    bool CheckPointSearch = true;  ///< steering, sensing and speed control; stop lines clear it while they hold
    bool objectDetected = false;   ///< a sensor saw something in the latest step
    bool isCarControlledByAI = true;
    LayerMask seenLayers = kAllLayers;
    int kmh = 0;
    int speedLimit = 0;             ///< km/h; 0 stops the car
    float distanceFromObjects = 2;  ///< m of sensor reach at a standstill
    int recklessnessThreshold = 0;  ///< km/h over the limit
    bool despawnForFlippingOver = true;
    bool taxiMode = false;     ///< follows the taxi's route instead of random branches
    float acceleration = 100;  ///< N·m of motor torque on each front wheel below the target speed
    float breaking = 1000;     ///< N·m of brake torque on each wheel above it

    double lastSampleTime = -1;  ///< game time of the last speed sample, s; below zero before the first
    Vec3 lastPos;
    float steerAngle = 0;  ///< degrees
    bool flipOverCheck = false;

    static constexpr float kFlipRoll = 30;  ///< degrees

    void SetSpeed(int targetKmh);
    void Accelerate(float torque) const;
    void Break(float torque) const;
    void Turn(float angle) const;

    /// Lying more than 30 degrees over to either side, or on its roof.
    bool isCarFlipedOver() const;
    /// km/h from a move of `metres` in `seconds`, whole; `previous` when no time has passed.
    static int SpeedSample(float metres, double seconds, int previous);
    /// Degrees to the right of straight ahead, up to 90; 0 for a point at the car's own place.
    static float SteerToward(Vec3 local);

private:
    void OnPhysicsStep() override;
    void PoseWheels() const;
    void CalculateKMH();
    void SearchForCheckpoints();
    bool SensorsSeeSomething(float pitch, float reach) const;
    Routine CheckForFlippingOver();
};

}  // namespace gravlin
