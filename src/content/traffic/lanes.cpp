#include "content/traffic/traffic.h"
#include "platform/physics/collider.h"
#include "vehicles/traffic/checkpoint_script.h"

namespace gravlin::traffic {
namespace {

constexpr float kGateSpacing = 12;     ///< m between checkpoints along a lane
constexpr float kGateInset = 3;        ///< m past a junction's radius
constexpr int kApproachLimit = 30;     ///< km/h
constexpr float kEasyBraking = 4;      ///< m/s², with room to spare for the cars that keep the limit loosely
constexpr float kSlowDownMargin = 15;  ///< m

/// m before the junction at which the approach limit begins, so that a car is down to it at the stop line.
float SlowDownDistance(float speedLimitKmh) {
    const float from = speedLimitKmh / kKphPerMps, to = kApproachLimit / kKphPerMps;
    return kSlowDownMargin + std::max(0.0f, from * from - to * to) / (2 * kEasyBraking);
}
constexpr int kTurnLimit = 22;  ///< km/h

SceneObject& AddGate(SceneObject& parent, std::string name, Pose pose, Vec3 size, int speedLimit) {
    SceneObject& gate = parent.AddChild(std::move(name), pose.position, pose.rotation);
    BoxCollider& box = gate.Add<BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    box.center = {0, size.y / 2, 0};
    gate.Add<CheckpointScript>().speedLimit = speedLimit;
    return gate;
}

void Link(SceneObject& from, SceneObject& to) {
    from.Get<CheckpointScript>()->nextCheckpoints.push_back(to);
}

/// Where two lanes' lines cross, for the bend between them; halfway for lanes that run straight on.
Vec3 BendCorner(Pose exit, Pose entry) {
    const Vec3 a = exit.position, b = entry.position;
    const Vec3 da = exit.rotation * kForward, db = entry.rotation * kForward;
    const float across = da.x * db.z - da.z * db.x;
    if (std::abs(across) < 0.1f) return (a + b) / 2.0f;
    const Vec3 gap = b - a;
    const float along = (gap.x * db.z - gap.z * db.x) / across;
    return a + da * along;
}

void LayLane(const town::StreetPlan& plan, LaneGraph::Lane& lane, SceneObject& parent, const std::string& prefix) {
    const town::Street& street = plan.streets[lane.street];
    const float first = plan.junctions[lane.start].radius + kGateInset;
    const float last = street.length - plan.junctions[street.OtherEnd(lane.start)].radius - kGateInset;
    const int gaps = std::max(1, static_cast<int>(std::ceil((last - first) / kGateSpacing)));
    const Vec3 size{street.width / 2 + 1.5f, 3, 3};
    for (int i = 0; i <= gaps; ++i) {
        const float distance = first + (last - first) * i / gaps;
        const bool approaching = distance > last - SlowDownDistance(street.speedLimitKmh);
        const std::string name = fmt::format("{}{}_{}_{}", prefix, street.id, plan.junctions[lane.start].id, i);
        SceneObject& gate = AddGate(parent, name, street.InLane(lane.start, distance), size,
                                    approaching ? kApproachLimit : static_cast<int>(street.speedLimitKmh));
        if (!lane.gates.empty()) Link(*lane.gates.back(), gate);
        lane.gates.push_back(&gate);
    }
}

/// Two checkpoints on a curve from the end of one lane to the start of another.
void LayBend(const LaneGraph::Lane& in, const LaneGraph::Lane& out, SceneObject& parent) {
    const Pose exit = in.gates.back()->WorldPose(), entry = out.gates.front()->WorldPose();
    const Vec3 corner = BendCorner(exit, entry);
    const auto curve = [&](float t) {
        return (1 - t) * (1 - t) * exit.position + 2 * (1 - t) * t * corner + t * t * entry.position;
    };
    SceneObject* previous = in.gates.back();
    for (const float t : {0.35f, 0.7f}) {
        const Vec3 at = curve(t);
        SceneObject& gate =
            AddGate(parent, previous->name + "_bend", {at, Facing(curve(t + 0.05f) - at)}, {4.5f, 3, 4.5f}, kTurnLimit);
        Link(*previous, gate);
        previous = &gate;
    }
    Link(*previous, *out.gates.front());
}

}  // namespace

bool CarriesTraffic(const town::StreetPlan& plan, const town::Street& street) {
    return !plan.junctions[street.from].IsArenaGate() && !plan.junctions[street.to].IsArenaGate();
}

LaneGraph LayLanes(const town::StreetPlan& plan, SceneObject& parent, const std::string& prefix) {
    LaneGraph graph;
    for (int s = 0; s < std::ssize(plan.streets); ++s) {
        if (!CarriesTraffic(plan, plan.streets[s])) continue;
        for (const int start : {plan.streets[s].from, plan.streets[s].to}) {
            graph.lanes.push_back({s, start, {}});
            LayLane(plan, graph.lanes.back(), parent, prefix);
        }
    }
    // Every lane that arrives at a junction may leave it by any other street; nobody turns back.
    for (const LaneGraph::Lane& in : graph.lanes) {
        const int junction = plan.streets[in.street].OtherEnd(in.start);
        for (const LaneGraph::Lane& out : graph.lanes)
            if (out.start == junction && out.street != in.street) LayBend(in, out, parent);
    }
    return graph;
}

}  // namespace gravlin::traffic

namespace gravlin {

const LaneGraph::Lane* LaneGraph::Find(int street, int start) const {
    const auto found =
        std::ranges::find_if(lanes, [&](const Lane& l) { return l.street == street && l.start == start; });
    return found == lanes.end() ? nullptr : &*found;
}

}  // namespace gravlin
