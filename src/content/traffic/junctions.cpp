#include "content/kit/kit.h"
#include "content/traffic/traffic.h"
#include "platform/physics/collider.h"
#include "vehicles/traffic/checker_script.h"
#include "vehicles/traffic/intersection_script.h"
#include "vehicles/traffic/stop_script.h"

namespace gravlin::traffic {
namespace {

constexpr float kStopLineDepth = 8;   ///< m of lane in which a car is held
constexpr float kStopLineGap = 0.5f;  ///< m outside the junction's radius
constexpr float kBoxInset =
    4.8f;  ///< m inside the radius: longer than a car, which has left its stop line before it enters the box
constexpr float kGreenSeconds = 3;

void TrafficLight(MeshBuilder& mesh) {
    mesh.Paint(palette::kCharcoal).Cylinder(0.09f, 3.4f, 8);
    mesh.At({0, 3.75f, 0}).Box({0.42f, 0.9f, 0.36f}, 0.04f);
    mesh.Paint(palette::kChalk).At({0, 3.75f, -0.2f}).Box({0.5f, 1.0f, 0.04f});
}

void TrafficLamp(MeshBuilder& mesh) {
    mesh.At({0, 3.75f, 0.2f}).Box({0.26f, 0.26f, 0.06f}, 0.02f);
}

/// The light at the left of the lane, facing the drivers that wait at it. Its lamp is its own, to change colour alone.
void AddLight(SceneObject& line, const town::Street& street) {
    const Vec3 verge{-(street.width / 2 + 1.6f), 0, -kStopLineDepth / 2 + 1};
    const Quat facingDrivers = Yaw(180);
    auto lamp = std::make_shared<Material>(*kit::materials::Glow());
    lamp->name = "TrafficLamp";
    kit::Place(line, "Lamp", "traffic_lamp", TrafficLamp, lamp, {verge, facingDrivers});
    kit::Place(line, "TrafficLight", "traffic_light", TrafficLight, nullptr, {verge, facingDrivers});
}

StopScript& AddStopLine(SceneObject& parent, const town::StreetPlan& plan, int junction, int street) {
    const town::Street& road = plan.streets[street];
    const int start = road.OtherEnd(junction);
    const float distance = road.length - plan.junctions[junction].radius - kStopLineGap - kStopLineDepth / 2;
    const Pose pose = road.InLane(start, distance);
    SceneObject& line = parent.AddChild(fmt::format("StopLine_{}_{}", plan.junctions[junction].id, road.id));
    line.SetPose(pose);
    BoxCollider& box = line.Add<BoxCollider>();
    box.isTrigger = true;
    box.size = {road.width / 2, 3, kStopLineDepth};
    box.center = {0, 1.5f, 0};
    return line.Add<StopScript>();
}

/// The way a street leaves a junction.
Vec3 Leaving(const town::StreetPlan& plan, int junction, int street) {
    const float justOutside = plan.junctions[junction].radius + 5;
    return plan.streets[street].InLane(junction, justOutside).position - plan.junctions[junction].position;
}

/// Of three streets, the one that meets the other two where they run straight on; none if no two do.
std::optional<size_t> SideStreet(const town::StreetPlan& plan, int junction, const std::vector<int>& streets) {
    if (streets.size() != 3) return std::nullopt;
    for (size_t side = 0; side < 3; ++side) {
        const Vec3 a = Normalized(Flat(Leaving(plan, junction, streets[(side + 1) % 3])));
        const Vec3 b = Normalized(Flat(Leaving(plan, junction, streets[(side + 2) % 3])));
        if (Dot(a, b) < -0.9f) return side;
    }
    return std::nullopt;
}

void AddLights(SceneObject& control, const town::StreetPlan& plan, int junction, const std::vector<int>& streets,
               Traffic& traffic) {
    auto& light = control.Add<IntersectionScript>([&](IntersectionScript& l) { l.wait = kGreenSeconds; });
    // After each green comes a turn with no stop line, when every lamp is red: the last car through has left the
    // junction before the next lane sets off across its way.
    SceneObject& allRed = control.AddChild("AllRed");
    for (const int street : streets) {
        StopScript& line = AddStopLine(control, plan, junction, street);
        traffic.stopLines.push_back(line);
        light.stops.insert(light.stops.end(), {line.Object(), allRed, allRed});
        AddLight(line.Object(), plan.streets[street]);
    }
}

/// The side street gives way: its stop line holds while a car crosses the junction box, and the main road runs on.
void AddGiveWay(SceneObject& control, const town::StreetPlan& plan, int junction, int sideStreet, Traffic& traffic) {
    StopScript& line = AddStopLine(control, plan, junction, sideStreet);
    line.stop = false;
    traffic.stopLines.push_back(line);
    BoxCollider& box = control.Add<BoxCollider>();
    box.isTrigger = true;
    const float side = 2 * (plan.junctions[junction].radius - kBoxInset);
    box.size = {side, 3, side};
    box.center = {0, 1.5f, 0};
    control.Add<CheckerScript>().stopScripts = {line};
}

}  // namespace

void ControlJunctions(const town::StreetPlan& plan, SceneObject& parent, Traffic& traffic) {
    for (int j = 0; j < std::ssize(plan.junctions); ++j) {
        const town::Junction& junction = plan.junctions[j];
        std::vector<int> streets;
        for (const int street : junction.streets)
            if (CarriesTraffic(plan, plan.streets[street])) streets.push_back(street);
        if (streets.size() < 3) continue;

        SceneObject& control = parent.AddChild("Junction_" + junction.id, junction.position);
        const std::optional<size_t> sideStreet = SideStreet(plan, j, streets);
        if (sideStreet)
            AddGiveWay(control, plan, j, streets[*sideStreet], traffic);
        else
            AddLights(control, plan, j, streets, traffic);
    }
}

}  // namespace gravlin::traffic
