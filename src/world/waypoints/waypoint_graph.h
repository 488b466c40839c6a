#pragma once

#include "platform/scene/singleton.h"
#include "world/waypoints/waypoint_node.h"

namespace gravlin::Morvenda::WaypointGraph {

/// The scene's traffic network, and routes over it.
class WaypointGraph : public Component, public Singleton<WaypointGraph> {
public:
    using Nodes = std::vector<Ref<WaypointNode>>;

    const Nodes& AllNodes() const { return allNodes; }
    /// Ignores none and a node already listed.
    void RegisterNode(WaypointNode* node);
    void UnregisterNode(const WaypointNode* node);

    /// The shortest route by straight lines between linked nodes, both ends included; empty when there is none.
    Nodes FindPath(WaypointNode* start, const WaypointNode* end) const;
    /// Of equally near nodes, the first listed.
    WaypointNode* FindNearestNode(Vec3 position) const;

private:
    void OnCreate() override { ClaimInstance(); }

    Nodes allNodes;
};

}  // namespace gravlin::Morvenda::WaypointGraph
