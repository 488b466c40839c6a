#pragma once

namespace gravlin {

class JsonFields;
class SceneObject;
class VehicleController;

/// What a car is under its body. Its origin is on the ground, midway between the axles. The handling is given in
/// terms that mean the same for a hatchback and a bus; torques, springs and brakes follow from them.
struct Chassis {
    float length = 4.3f;  ///< m, as are the next seven
    float width = 1.72f;
    float height = 1.38f;
    float wheelbase = 2.6f;
    float track = 1.5f;
    float wheelRadius = 0.33f;
    float groundClearance = 0.17f;
    float frontOverhang = 0.8f;
    float mass = 1300;  ///< kg

    float thrust = 6;       ///< m/s² at full torque
    float topSpeed = 200;   ///< km/h at which the engine has nothing left
    float grip = 1.25f;     ///< g that the front tyres hold in a turn
    float driftAngle = 32;  ///< degrees, roughly, of a held drift
    float agility = 1;      ///< how readily it swings its tail; under 1 is ponderous

    void MapFields(JsonFields& json);
};

/// Makes `car` a drivable car without a body: rigid body, hull, the wheels FL_, FR_, RL_ and RR_ in that order, tyre
/// smoke, controller, player input and the "Player" tag. Call it while a template or scene is being built.
VehicleController& AddChassis(SceneObject& car, const Chassis& chassis);

}  // namespace gravlin
