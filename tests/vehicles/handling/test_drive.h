#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"
#include "support/test_engine.h"
#include "vehicles/driving/vehicle_controller.h"

namespace gravlin {

/// What a keyboard can ask for.
struct Keys {
    int steer = 0;
    int throttle = 0;
    bool brake = false;
    bool drift = false;
};

/// What the car did over a stretch of driving. Slip angles are degrees, positive with the nose to the right.
struct Stretch {
    float driftShare = 0;  ///< of the steps
    float leastSlip = INFINITY;
    float mostSlip = -INFINITY;
    float meanSlip = 0;
    float meanSpeed = 0;  ///< km/h
    float mostTilt = 0;   ///< degrees
    float turned = 0;     ///< degrees
    float moved = 0;      ///< m, as the crow flies
    Bounds track;

    float PeakSlip() const { return std::max(-leastSlip, mostSlip); }
};

/// One car on endless flat ground, with the driver's keys in the test's hands. Both go when it does.
class TestDrive {
public:
    using MakeCar = std::function<VehicleController&()>;

    TestDrive(TestEngine& engine, const MakeCar& makeCar);
    ~TestDrive();

    /// Stands the car at rest at the origin, on ground that is tilted with it.
    void Reset(Quat rotation = {});
    /// Sets it rolling straight ahead.
    void Launch(float kph);
    Stretch Drive(Keys keys, float seconds);
    /// The seconds until `done`, or infinity.
    float DriveUntil(Keys keys, const std::function<bool()>& done, float limitSeconds);
    /// Scenery that lasts until the next reset.
    SceneObject& AddBlock(Vec3 position, Vec3 size);

    float Slip() const;
    float YawRate() const { return Degrees(car.vehicleRigidbody->AngularVelocity().y); }
    Vec3 Position() const { return car.Object().Position(); }

    VehicleController& car;

private:
    TestEngine& engine;
    SceneObject& ground;
};

}  // namespace gravlin
