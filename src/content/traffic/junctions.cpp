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
/// Two cars that meet inside a junction box each wait for the other for ever, so the town has lights at every junction.
constexpr bool kLightsEverywhere = true;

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

}  // namespace

void ControlJunctions(const town::StreetPlan& plan, SceneObject& parent, Traffic& traffic) {
    for (int j = 0; j < std::ssize(plan.junctions); ++j) {
        const town::Junction& junction = plan.junctions[j];
        std::vector<int> streets;
        for (const int street : junction.streets)
            if (CarriesTraffic(plan, plan.streets[street])) streets.push_back(street);
        if (streets.size() < 3) continue;

        SceneObject& control = parent.AddChild("Junction_" + junction.id, junction.position);
        std::vector<StopScript*> lines;
        for (const int street : streets) lines.push_back(&AddStopLine(control, plan, j, street));
        for (StopScript* line : lines) traffic.stopLines.push_back(*line);

        if (kLightsEverywhere || junction.IsCrossroads()) {
            auto& light =
                control.Add<IntersectionScript>([&](IntersectionScript& light) { light.wait = kGreenSeconds; });
            // After each green comes a turn with no stop line, when every lamp is red: the last car through has left
            // the junction before the next lane sets off across its way.
            SceneObject& allRed = control.AddChild("AllRed");
            for (size_t i = 0; i < lines.size(); ++i) {
                light.stops.push_back(lines[i]->Object());
                light.stops.push_back(allRed);
                light.stops.push_back(allRed);
                AddLight(lines[i]->Object(), plan.streets[streets[i]]);
            }
        } else {
            for (StopScript* line : lines) line->stop = false;
            BoxCollider& box = control.Add<BoxCollider>();
            box.isTrigger = true;
            const float side = 2 * (junction.radius - kBoxInset);
            box.size = {side, 3, side};
            box.center = {0, 1.5f, 0};
            control.Add<CheckerScript>().stopScripts = {lines.begin(), lines.end()};
        }
    }
}

}  // namespace gravlin::traffic
