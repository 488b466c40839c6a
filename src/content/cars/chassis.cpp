#include "content/cars/chassis.h"

#include "platform/core/json.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_system.h"
#include "vehicles/driving/tyre_patch.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/input/player_input.h"

namespace gravlin {
namespace {

constexpr float kGravity = -Physics::kGravity.y;

/// Far lower than any real car's, in proportion to the track: a drift or a kerb must never tip one over.
constexpr float kMassHeightPerTrack = 0.2f;
constexpr float kLeastHullClearance = 0.2f;  ///< m; leaves room to lean without scraping
constexpr float kHullFriction = 0.08f;       ///< slides along walls
constexpr float kHullBounciness = 0.15f;
constexpr float kHullCornerCut = 0.45f;       ///< m off each side at each corner
constexpr float kRollAndPitchInertia = 1.5f;  ///< times a solid box's
constexpr float kYawInertia = 1.0f;
constexpr float kAirDrag = 0.06f;    ///< 1/s
constexpr float kYawDamping = 1.6f;  ///< 1/s
constexpr float kSpringRate = 130;   ///< 1/s², over the mass on the wheel
constexpr float kDamperRate = 14;    ///< 1/s, likewise
constexpr float kWheelMassShare = 0.012f;
/// g. Just short of locking a wheel in a straight line, so that braking into a turn starts a slide.
constexpr float kBraking = 1.2f;
constexpr float kBurnoutThrust = 13;  ///< m/s²; enough to spin the rear wheels of any car

// The rear's sideways stiffness on its own and while drifting; the rear curve is given in terms of the second.
constexpr float kRearGrip = 1.2f;
constexpr float kDriftRearGrip = 0.24f;
/// Scales the drift button's extra lock and the drift torque. The rear curve holds a drift by itself, and a car that is
/// twisted into the turn as well scrubs its speed away and winds into a tight spiral.
constexpr float kDriftFactor = 0.05f;

void AddBody(SceneObject& car, const Chassis& chassis) {
    const float floor = std::max(chassis.groundClearance, kLeastHullClearance);
    const float nose = chassis.wheelbase / 2 + chassis.frontOverhang;
    BoxCollider& hull = car.Add<BoxCollider>();
    hull.center = {0, (floor + chassis.height) / 2, nose - chassis.length / 2};
    hull.size = {chassis.width, chassis.height - floor, chassis.length};
    hull.friction = kHullFriction;
    hull.bounciness = kHullBounciness;
    // Cut, as bumpers round them. A square corner that meets a wall nose-first swings the car square to the wall,
    // where its wheels cannot take it anywhere but back; a cut one turns it along the wall.
    hull.edgeCut = kHullCornerCut;

    RigidBody& body = car.Add<RigidBody>();
    body.mass = chassis.mass;
    body.inertiaScale = {kRollAndPitchInertia, kYawInertia / chassis.agility, kRollAndPitchInertia};
    body.linearDamping = kAirDrag;
    body.angularDamping = kYawDamping;
    body.continuousCollision = true;
}

WheelCollider& AddWheel(SceneObject& car, const Chassis& chassis, std::string name, float side, float axle) {
    const Vec3 hub{side * chassis.track / 2, chassis.wheelRadius, axle * chassis.wheelbase / 2};
    WheelCollider& wheel = car.AddChild(std::move(name), hub).Add<WheelCollider>();
    wheel.radius = chassis.wheelRadius;
    wheel.inertia = kWheelMassShare * chassis.mass * chassis.wheelRadius * chassis.wheelRadius;
    wheel.forwardFriction = {.bite = {0.12f, 1.3f}, .extremum = {0.4f, 1.55f}, .asymptote = {1, 1.1f}};
    return wheel;
}

WheelCollider& AddFrontWheel(SceneObject& car, const Chassis& chassis, std::string name, float side) {
    WheelCollider& wheel = AddWheel(car, chassis, std::move(name), side, +1);
    wheel.sidewaysFriction = {
        .bite = {0.12f, 0.8f}, .extremum = {0.5f, 1}, .asymptote = {2, 1}, .stiffness = chassis.grip};
    wheel.selfAlignment = 0.9f;
    return wheel;
}

// The rear's curve rises slowly and peaks far out. At its normal stiffness it still grips well before the front lets
// go, so the car corners cleanly and a tap of steering hardly moves the tail. At the drift stiffness it starts with a
// ninth of the front's grip and overtakes it only past the drift angle, and keeps gaining beyond: that is what holds a
// drift steady and stops it from becoming a spin.
WheelCollider& AddRearWheel(SceneObject& car, const Chassis& chassis, std::string name, float side) {
    WheelCollider& wheel = AddWheel(car, chassis, std::move(name), side, -1);
    const float matchesFront = chassis.grip / kDriftRearGrip;
    const float driftSlip = std::tan(Radians(chassis.driftAngle));
    wheel.sidewaysFriction = {.bite = {0.07f, 0.11f * matchesFront},
                              .extremum = {2 * driftSlip, 1.35f * matchesFront},
                              .asymptote = {4 * driftSlip, 1.35f * matchesFront}};
    return wheel;
}

ParticleSystem& AddSmoke(WheelCollider& wheel) {
    constexpr float kBackwards = 180;
    SceneObject& patch = wheel.Object().AddChild("TyreSmoke", {0, -wheel.radius, 0}, Yaw(kBackwards));
    patch.Add<TyrePatch>();
    return patch.Add<ParticleSystem>([](ParticleSystem& smoke) { smoke.emitting = false; });
}

void Tune(VehicleController& controller, const Chassis& chassis) {
    const float torquePerAcceleration = chassis.mass * chassis.wheelRadius / 2;
    controller.autoConfigureFromType = false;
    controller.maxTorque = chassis.thrust * torquePerAcceleration;
    controller.burnoutTorqueMultiplier = kBurnoutThrust / chassis.thrust;
    controller.brakeForce = kBraking * kGravity * torquePerAcceleration;
    controller.topSpeed = chassis.topSpeed;
    controller.suspensionStrength = kSpringRate * chassis.mass / 4;
    controller.suspensionDamping = kDamperRate * chassis.mass / 4;
    controller.rearFrictionStiffness = kRearGrip;
    controller.driftRearFrictionStiffness = kDriftRearGrip;
    controller.driftFactor = kDriftFactor;
    // Steering with the drift button is enough to start a drift, and steering alone is enough to keep one going.
    controller.driftInputInfluence = 0.3f;
    controller.speedSensitiveSteering = 0.55f;
    controller.trailMaxWidth = 0.75f * chassis.wheelRadius;
}

}  // namespace

void Chassis::MapFields(JsonFields& json) {
    const std::pair<const char*, float&> fields[] = {{"length", length},
                                                     {"width", width},
                                                     {"height", height},
                                                     {"wheelbase", wheelbase},
                                                     {"track", track},
                                                     {"wheelRadius", wheelRadius},
                                                     {"groundClearance", groundClearance},
                                                     {"frontOverhang", frontOverhang},
                                                     {"mass", mass},
                                                     {"thrust", thrust},
                                                     {"topSpeed", topSpeed},
                                                     {"grip", grip},
                                                     {"driftAngle", driftAngle},
                                                     {"agility", agility}};
    for (const auto& [key, field] : fields) {
        json(key, field);
        if (json.IsReading() && field <= 0) json.Reject(key, "must be above zero");
    }
}

VehicleController& AddChassis(SceneObject& car, const Chassis& chassis) {
    car.SetTag("Player");
    AddBody(car, chassis);
    WheelCollider& frontLeft = AddFrontWheel(car, chassis, "FL_Collider", -1);
    WheelCollider& frontRight = AddFrontWheel(car, chassis, "FR_Collider", +1);
    WheelCollider& rearLeft = AddRearWheel(car, chassis, "RL_Collider", -1);
    WheelCollider& rearRight = AddRearWheel(car, chassis, "RR_Collider", +1);
    car.Add<PlayerInput>().useTriggerThrottle = true;

    return car.Add<VehicleController>([&](VehicleController& controller) {
        controller.allWheelsColliders = {frontLeft, frontRight, rearLeft, rearRight};
        controller.steeringWheelsColliders = {frontLeft, frontRight};
        controller.drivingWheelsColliders = {rearLeft, rearRight};
        controller.tireSmokeEffects = {AddSmoke(rearLeft), AddSmoke(rearRight)};
        controller.customCenterOfMass = car.AddChild("CenterOfMass", {0, kMassHeightPerTrack * chassis.track, 0});
        Tune(controller, chassis);
    });
}

}  // namespace gravlin
