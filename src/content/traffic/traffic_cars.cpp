/*
 * Makes the templates for the traffic cars and the taxi. TrafficCars and Taxi wrap a shared car
 * record in a callback, and all building happens when that callback runs on a scene object.
 * BuildTrafficCar then has AddAutoChassis put on the looks, hull, body and wheels, and wires the
 * results into the controller. Wheels travel as arrays in the order front left, front right, rear
 * left, rear right, so every step here has to keep that order.
 */
#include "content/traffic/traffic_cars.h"

#include "content/cars/car_looks.h"
#include "content/cars/car_record.h"
#include "content/cars/cars.h"
#include "content/kit/kit.h"
#include "content/traffic/traffic.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/mesh_renderer.h"
#include "vehicles/traffic/car_ai_controller.h"

namespace gravlin::traffic {
namespace {

// By vehicle index: the everyday cars of the township, not the showpieces.
constexpr int kEverydayCars[] = {0, 2, 3, 4, 5, 6};
// Also among the everyday cars, so the same model drives in ordinary traffic without the sign.
constexpr int kTaxiCar = 4;

constexpr float kSpringRate = 130;     ///< 1/s², over the mass on the wheel
constexpr float kDamperRate = 14;      ///< 1/s, likewise
constexpr float kCruiseThrust = 2.2f;  ///< m/s²
constexpr float kBraking = 6;          ///< m/s²
constexpr int kSetOffLimit = 30;       ///< km/h until the first checkpoint says otherwise
constexpr float kSeenFrom = 140;       ///< m; past this a car is a few pixels behind the haze, and twenty cost a lot

// `side` and `axle` are signs: -1 is left or rear, 1 is right or front. The hub sits one wheel
// radius up, which puts the foot of the wheel level with the car's origin.
WheelCollider& AddWheel(SceneObject& car, const Chassis& chassis, std::string name, float side, float axle) {
    const Vec3 hub{side * chassis.track / 2, chassis.wheelRadius, axle * chassis.wheelbase / 2};
    WheelCollider& wheel = car.AddChild(std::move(name), hub).Add<WheelCollider>();
    wheel.radius = chassis.wheelRadius;
    // A solid disc has half its mass times radius squared, so 0.012 stands for a wheel of 2.4% of
    // the car's mass: 24 kg on a 1000 kg car.
    wheel.inertia = 0.012f * chassis.mass * chassis.wheelRadius * chassis.wheelRadius;
    wheel.spring = kSpringRate * chassis.mass / 4;
    wheel.damper = kDamperRate * chassis.mass / 4;
    wheel.selfAlignment = axle > 0 ? 0.9f : 0;
    return wheel;
}

void AddSensors(SceneObject& car, const Chassis& chassis, CarAIController& controller) {
    // The hull's front face is at wheelbase / 2 + frontOverhang; the extra 0.15 m keeps the
    // sensors outside the car's own collider.
    const float nose = chassis.wheelbase / 2 + chassis.frontOverhang + 0.15f;
    controller.checks.clear();
    for (const float side : {-0.3f, 0.0f, 0.3f})
        controller.checks.push_back(car.AddChild("Sensor", {side * chassis.width, 0.55f, nose}));
}

void BuildTrafficCar(SceneObject& car, const CarRecord& record, int paint) {
    car.SetTag(kTag);
    const AutoChassis chassis = AddAutoChassis(car, record, paint);
    // Reaches only renderers that already exist, so it has to follow AddAutoChassis.
    for (MeshRenderer* part : car.GetAllBelow<MeshRenderer>()) part->maxDistance = kSeenFrom;
    car.Add<CarAIController>([&](CarAIController& controller) {
        // Torque is mass * acceleration * radius. For 1000 kg on 0.3 m wheels that is 300 Nm per
        // m/s², giving 2.2 * 300 / 2 = 330 Nm of drive and 6 * 300 / 4 = 450 Nm of braking.
        const float torquePerAcceleration = record.chassis.mass * record.chassis.wheelRadius;
        controller.frontLeftCollider = chassis.wheels[0];
        controller.frontRightCollider = chassis.wheels[1];
        controller.rearLeftCollider = chassis.wheels[2];
        controller.rearRightCollider = chassis.wheels[3];
        controller.frontLeft = chassis.shown[0];
        controller.frontRight = chassis.shown[1];
        controller.rearLeft = chassis.shown[2];
        controller.rearRight = chassis.shown[3];
        controller.acceleration = kCruiseThrust * torquePerAcceleration / 2;
        controller.breaking = kBraking * torquePerAcceleration / 4;
        controller.speedLimit = kSetOffLimit;
        AddSensors(car, record.chassis, controller);
    });
}

void TaxiSign(MeshBuilder& mesh) {
    mesh.Paint(palette::kYellow).Box({0.7f, 0.22f, 0.3f}, 0.04f);
    // The strip is 0.01 deep and centred just past the sign's face at 0.15, so it stands out by 6
    // mm instead of flickering in the same plane.
    mesh.Paint(palette::kCharcoal).At({0, 0, 0.151f}).Box({0.5f, 0.08f, 0.01f});
    mesh.At({0, 0, -0.151f}).Box({0.5f, 0.08f, 0.01f});
}

}  // namespace

AutoChassis AddAutoChassis(SceneObject& car, const CarRecord& record, int paint) {
    const Chassis& chassis = record.chassis;
    // An index past the end takes the last paint, so a caller may pass the number of paints
    // itself.
    const CarPaint& colour = record.paints[std::clamp<int>(paint, 0, std::ssize(record.paints) - 1)];
    const auto shown = AddLooks(car, record, MakePaint(colour));

    const float floor = std::max(chassis.groundClearance, 0.2f);
    const float nose = chassis.wheelbase / 2 + chassis.frontOverhang;
    BoxCollider& hull = car.Add<BoxCollider>();
    // Measured back from the nose, since the overhangs may differ. With a nose at 1.9 and a length
    // of 4 the centre is at -0.1 and the hull runs from 1.9 to -2.1.
    hull.center = {0, (floor + chassis.height) / 2, nose - chassis.length / 2};
    hull.size = {chassis.width, chassis.height - floor, chassis.length};
    hull.friction = 0.1f;

    RigidBody& body = car.Add<RigidBody>();
    body.mass = chassis.mass;
    body.centerOfMass = Vec3{0, 0.2f * chassis.track, 0};
    body.inertiaScale = {1.5f, 1.2f, 1.5f};
    body.linearDamping = 0.06f;
    body.angularDamping = 1.5f;

    AutoChassis parts{
        .wheels = {AddWheel(car, chassis, "FL_Collider", -1, 1), AddWheel(car, chassis, "FR_Collider", 1, 1),
                   AddWheel(car, chassis, "RL_Collider", -1, -1), AddWheel(car, chassis, "RR_Collider", 1, -1)},
        .front = car.AddChild("CarFront", {0, 0.6f, nose})};
    // No bounds check here: the looks must supply at most four wheels, in the same order as the
    // colliders.
    std::ranges::copy(shown, parts.shown.begin());
    return parts;
}

std::vector<ObjectTemplate> TrafficCars() {
    std::vector<ObjectTemplate> cars;
    for (const int index : kEverydayCars) {
        const std::shared_ptr<const CarRecord> record = CarRecordAt(index);
        // An index without a record is left out, so the list can be shorter than the table, or
        // empty.
        if (!record) continue;
        cars.push_back({"Traffic_" + record->profile.name, [record](SceneObject& car) {
                            // The paint is drawn at each instantiation, so cars from one template
                            // can differ. Capturing the shared pointer keeps the record alive as
                            // long as the template.
                            BuildTrafficCar(car, *record, Random::Shared().Int(0, std::ssize(record->paints)));
                        }});
    }
    return cars;
}

ObjectTemplate Taxi() {
    const std::shared_ptr<const CarRecord> record = CarRecordAt(kTaxiCar);
    // AddTaxi tests for this empty template and then lays no taxi route.
    if (!record) return {};
    return {"Taxi", [record](SceneObject& car) {
                BuildTrafficCar(car, *record, 0);
                kit::Place(car, "TaxiSign", "taxi_sign", TaxiSign, nullptr,
                           {{0, record->chassis.height + 0.1f, -0.2f}, {}});
            }};
}

}  // namespace gravlin::traffic
