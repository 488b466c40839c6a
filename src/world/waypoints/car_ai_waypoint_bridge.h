#pragma once

#include "world/waypoints/waypoint_graph.h"

namespace gravlin::Morvenda::WaypointGraph {

/// Plans routes over the waypoint graph for the car on its object and follows its progress along them. It does not
/// steer. It knows only the graph that was in charge when it was created.
class CarAIWaypointBridge : public Component {
public:
    Ref<SceneObject> carFront;  ///< the driver's reference point at the car's nose
    bool useWaypointGraph = false;
    float waypointReachDistance = 3;    ///< m
    float pathRecalculateInterval = 5;  ///< s from one plan to a random next one, once the route is finished

    /// Both start from the node nearest to the car.
    void RequestPathTo(WaypointNode* destination);
    void RequestRandomPath();

    bool IsUsingWaypointGraph() const { return useWaypointGraph; }
    WaypointNode* CurrentNode() const { return currentNode; }
    WaypointNode* TargetNode() const { return targetNode; }
    int PathRemaining() const { return static_cast<int>(currentPath.size() - pathIndex); }
    /// The next node to reach; without one, the car's own front and the default limit.
    Vec3 GetCurrentWaypointPosition() const;
    float GetCurrentSpeedLimit() const;

private:
    void OnCreate() override { graph = WaypointGraph::Instance(); }
    void OnFrame() override;
    const WaypointNode* NextNode() const { return PathRemaining() > 0 ? currentPath[pathIndex].Get() : nullptr; }

    Ref<WaypointGraph> graph;
    Ref<WaypointNode> currentNode;
    Ref<WaypointNode> targetNode;
    WaypointGraph::Nodes currentPath;
    size_t pathIndex = 0;
    double lastRecalculateTime = 0;  ///< game time, s
};

}  // namespace gravlin::Morvenda::WaypointGraph
