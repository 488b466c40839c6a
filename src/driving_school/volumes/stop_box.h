#pragma once

#include "platform/physics/contact_listener.h"
#include "platform/scene/scene_object.h"

namespace gravlin {
class RigidBody;
}

namespace gravlin::DrivingSchool {

/// Judges a stop in a marked box: controlled or rushed, by the speed at which the car came in. The car stands in the
/// box while the middle of its part that came in is over the box's collider, not while a bumper is over the line.
class StopBox : public Component, public ContactListener {
public:
    std::string criterionId;
    float maxEntrySpeed = 10;  ///< m/s
    float minHoldSeconds = 0.6f;
    float stoppedSpeedThreshold = 0.15f;  ///< m/s
    float maxDecelerationForSmooth = 4;   ///< m/s²; carried for lesson authors, and not judged
    bool debugLogging = false;
    bool fireOnHoldInsteadOfExit = true;

    Event<> onControlledStop;
    Event<> onRushedStop;

    void ResetStop();

private:
    void OnCreate() override;
    void OnDisable() override { EndStay(); }
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void EndStay();
    float Speed() const;
    bool StandsOver() const;
    bool WasControlled() const { return enteredSpeed <= maxEntrySpeed; }

    Ref<RigidBody> trackedBody;     ///< while the car is inside
    Ref<Collider> trackedCollider;  ///< the part of it that came in last
    float enteredSpeed = 0;         ///< m/s
    float stoppedTime = 0;          ///< s without a break
    bool stopEvaluated = false;
    bool armedForRetry = false;  ///< after a rushed stop, the next entry is a new attempt
};

}  // namespace gravlin::DrivingSchool
