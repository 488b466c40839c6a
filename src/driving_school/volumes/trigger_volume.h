#pragma once

#include "platform/physics/contact_listener.h"
#include "platform/scene/scene_object.h"

namespace gravlin::DrivingSchool {

/// A criterion's pass zone.
class TriggerVolume : public Component, public ContactListener {
public:
    std::string criterionId;
    bool isFailZone = false;
    std::string debugLabel;
    bool debugLogging = false;
    float pollRadius = 4;  ///< m; a car this near counts as inside even if its contact was missed

    Event<Collider&> onEntered;  ///< on the first entry only
    Event<Collider&> onExited;

    bool consumed = false;

    /// How every school volume knows the learner's car.
    static bool IsTrackedVehicle(const Collider& collider);

    bool IsVehicleInsideByDistance(const SceneObject& vehicle) const;
    void EnsureCollider();
    void ResetConsumed() { consumed = false; }
    Collider* CachedCollider() const { return cachedCollider; }

private:
    void OnCreate() override { EnsureCollider(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<Collider> cachedCollider;
};

/// Makes the collider on `object` a trigger, and says so under `logTag` if it was not. False when there is none.
bool ForceTrigger(SceneObject& object, const std::string& logTag);
/// For the log.
std::string Describe(Vec3 vector);

}  // namespace gravlin::DrivingSchool
