#include "content/races/rivals.h"
#include "content/cars/car_record.h"
#include "content/cars/cars.h"
#include "content/races/races.h"
#include "content/races/rival_pits.h"
#include "content/traffic/traffic.h"
#include "content/traffic/traffic_cars.h"
#include "gameplay/race/racing_ai_controller.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "vehicles/ai/car_ai.h"

namespace gravlin::races {
namespace {

/// By vehicle index, with the paint each rival is known by.
struct Rival {
    int car;
    int paint;
};
constexpr Rival kRivals[] = {{8, 1}, {9, 2}, {12, 0}, {13, 3}};

constexpr float kRaceRpm = 470;  ///< wheel turns a minute; the race's pacing takes it to about 80 km/h
constexpr float kMovementTorque = 1.1f;
constexpr float kSensorReach = 5;  ///< m ahead of the nose in which traffic stops a rival
/// Degrees either side in which a new path may begin: wide enough that a rival held up inside a junction, turned
/// across the road, still finds its way on round the corner.
constexpr float kFieldOfView = 110;

/// The rivals wait inside the arena, in the walled lane behind its east gate, where no traffic comes.
Pose ParkingPlace(const town::StreetPlan& plan, int rival) {
    const int gate = plan.JunctionNamed("arena_east");
    const town::Street& lane = plan.streets[plan.junctions[gate].streets.front()];
    const Pose out = lane.from == gate ? lane.At(0) : lane.At(lane.length);
    const Quat outwards = lane.from == gate ? out.rotation : out.rotation * Yaw(180);
    const float back = 18 + 7 * (rival / 2), side = rival % 2 == 0 ? -2.4f : 2.4f;
    return {out.position + outwards * Vec3{side, 0, -back}, outwards};
}

void AddSensor(SceneObject& car, const CarRecord& record, CarAI& driver) {
    const float nose = record.chassis.wheelbase / 2 + record.chassis.frontOverhang;
    SceneObject& sensor = car.AddChild("Sensor", {0, 0.8f, nose + kSensorReach / 2});
    BoxCollider& box = sensor.Add<BoxCollider>();
    box.isTrigger = true;
    box.size = {record.chassis.width, 1.2f, kSensorReach};
    sensor.Add<SensorManager>([&](SensorManager& watch) {
        watch.carAI = driver;
        watch.tagName = traffic::kTag;
    });
}

void AddRival(SceneObject& parent, const town::StreetPlan& plan, int index, RivalPits& pits) {
    const std::shared_ptr<const CarRecord> record = CarRecordAt(kRivals[index].car);
    if (!record) return;
    const Pose parking = ParkingPlace(plan, index);
    SceneObject& spot = parent.AddChild(fmt::format("RivalParking_{}", index + 1));
    spot.SetPose(parking);
    SceneObject& car = parent.AddChild("Rival_" + record->profile.displayName);
    car.SetPose(parking);
    car.SetTag("AI");
    const traffic::AutoChassis chassis = traffic::AddAutoChassis(car, *record, kRivals[index].paint);
    CarAI& driver = car.Add<CarAI>([&](CarAI& ai) {
        ai.frontLeft = chassis.wheels[0];
        ai.frontRight = chassis.wheels[1];
        ai.backLeft = chassis.wheels[2];
        ai.backRight = chassis.wheels[3];
        ai.wheelFL = chassis.shown[0];
        ai.wheelFR = chassis.shown[1];
        ai.wheelBL = chassis.shown[2];
        ai.wheelBR = chassis.shown[3];
        ai.carFront = chassis.front;
        ai.NavMeshLayers = {kRoadArea};
        ai.MaxRPM = kRaceRpm;
        ai.MovementTorque = kMovementTorque;
        ai.CustomDestination = spot;
        ai.AIFOV = kFieldOfView;
        ai.Width = record->chassis.width;
    });
    car.Add<RacingAIController>();
    AddSensor(car, *record, driver);
    pits.places.push_back({car, spot});
}

}  // namespace

void AddRivals(SceneObject& parent, const town::StreetPlan& plan) {
    auto& pits = parent.Add<RivalPits>();
    for (int index = 0; index < std::ssize(kRivals); ++index) AddRival(parent, plan, index, pits);
}

}  // namespace gravlin::races
