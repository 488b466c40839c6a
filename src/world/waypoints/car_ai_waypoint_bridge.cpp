/*
 * Keeps the car supplied with a route and advances through it one node at a time. While nodes
 * remain, OnFrame only checks for arrival at the next one; once they run out it plans towards a
 * random destination. The getters read the same path and index, so callers see the next waypoint
 * as soon as the index moves.
 */
#include "world/waypoints/car_ai_waypoint_bridge.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/time.h"

namespace gravlin::Morvenda::WaypointGraph {

void CarAIWaypointBridge::OnFrame() {
    if (!useWaypointGraph || !graph || !carFront) return;
    if (PathRemaining() > 0) {
        // An entry whose node is gone is stepped over, as it has no position to reach.
        if (!NextNode() || Distance(carFront->Position(), GetCurrentWaypointPosition()) < waypointReachDistance)
            ++pathIndex;
    } else if (Time::Now() - lastRecalculateTime > pathRecalculateInterval) {
        RequestRandomPath();
        // RequestRandomPath can return before it sets the time; setting it here keeps a failed
        // attempt from repeating each frame.
        lastRecalculateTime = Time::Now();
    }
}

void CarAIWaypointBridge::RequestRandomPath() {
    if (!graph || !carFront) return;
    currentNode = graph->FindNearestNode(carFront->Position());
    if (!currentNode) return;
    const WaypointGraph::Nodes& nodes = graph->AllNodes();
    const size_t drawn = Random::Shared().Int(0, static_cast<int>(nodes.size()));
    // Drawing the car's own node takes the one after it, wrapping round: of 4 nodes, a draw of 3
    // becomes 0. A lone node is its own destination.
    RequestPathTo(nodes[nodes[drawn] == currentNode ? (drawn + 1) % nodes.size() : drawn]);
}

void CarAIWaypointBridge::RequestPathTo(WaypointNode* destination) {
    if (!graph || !carFront) return;
    currentNode = graph->FindNearestNode(carFront->Position());
    targetNode = destination;
    if (!currentNode || !targetNode) return;
    currentPath = graph->FindPath(currentNode, targetNode);
    pathIndex = 0;
    lastRecalculateTime = Time::Now();
    if (currentPath.empty()) {
        Log::Warning("[CarAIWaypointBridge] No path found from {} to {}", currentNode->NodeId(), targetNode->NodeId());
    } else {
        Log::Info("[CarAIWaypointBridge] Path found: {} nodes from {} to {}", currentPath.size(), currentNode->NodeId(),
                  targetNode->NodeId());
    }
}

Vec3 CarAIWaypointBridge::GetCurrentWaypointPosition() const {
    if (const WaypointNode* next = NextNode()) return next->Object().Position();
    return carFront ? carFront->Position() : Object().Position();
}

float CarAIWaypointBridge::GetCurrentSpeedLimit() const {
    return NextNode() ? NextNode()->SpeedLimitKmh() : WaypointNode::kDefaultSpeedLimitKmh;
}

}  // namespace gravlin::Morvenda::WaypointGraph
