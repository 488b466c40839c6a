#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace gravlin {

class Collider;
class VehicleController;

/// Sets a player's car back on its wheels when it has lain on its side or roof, or hung with a driving wheel in the
/// air while its driver asked it to move, for `waitSeconds`. It goes down beside where it lay, facing the same way,
/// at rest, on open ground that no trigger it is not already in reaches, so that being moved counts no gate.
class VehicleRecovery : public Component {
public:
    float waitSeconds = 3;       ///< s of game time, stuck without a break
    float tippedUpright = 0.5f;  ///< the car's up axis below this height (of 1) lies on its side or roof
    float stuckSpeed = 2;        ///< km/h under which a car that is asked to move is not moving
    float searchRadius = 8;      ///< m from where it lay, in rings
    float clearance = 0.3f;      ///< m kept free round the body, and the height that it is dropped from

    /// s that the car has been stuck for.
    float StuckFor() const { return stuckFor; }
    /// Times that the car has been set back on its wheels.
    int Recoveries() const { return recoveries; }

private:
    void OnPhysicsStep() override;

    bool IsStuck() const;
    bool TryRecover();
    /// The box that the body fills, in the car's axes, grown by the clearance, from just above the ground.
    Bounds Room() const;
    std::vector<Collider*> Overlaps(Vec3 position, Quat rotation, bool triggers) const;

    Ref<VehicleController> car;
    float stuckFor = 0;
    int recoveries = 0;
};

}  // namespace gravlin
