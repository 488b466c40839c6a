/*
 * Finds routes by A* search over the nodes' links. FindPath takes the open node with the lowest
 * cost so far plus straight-line distance to the end, and records in Visits how each node was
 * reached; ReconstructPath then walks those records back. The search follows links alone, so the
 * list of registered nodes serves FindNearestNode but does not limit a route.
 */
#include "world/waypoints/waypoint_graph.h"

#include <unordered_map>

#include "world/waypoints/simple_binary_heap.h"

namespace gravlin::Morvenda::WaypointGraph {
namespace {

struct Visit {
    float cost = INFINITY;  ///< m from the start by the best way found so far
    WaypointNode* cameFrom = nullptr;
    bool closed = false;
};
using Visits = std::unordered_map<const WaypointNode*, Visit>;

// Serves both as the cost of a link and as the estimate to the end. A straight line is never
// longer than a chain of such links, so the first time the end leaves the heap its route is the
// shortest.
float Heuristic(const WaypointNode& a, const WaypointNode& b) {
    return Distance(a.Object().Position(), b.Object().Position());
}

WaypointGraph::Nodes ReconstructPath(const Visits& visits, WaypointNode* last) {
    WaypointGraph::Nodes path;
    // The start has no predecessor, which ends the walk.
    for (WaypointNode* node = last; node; node = visits.at(node).cameFrom) path.push_back(node);
    std::ranges::reverse(path);
    return path;
}

}  // namespace

void WaypointGraph::RegisterNode(WaypointNode* node) {
    if (node && std::ranges::count(allNodes, node, &Ref<WaypointNode>::Get) == 0) allNodes.push_back(node);
}

void WaypointGraph::UnregisterNode(const WaypointNode* node) {
    std::erase_if(allNodes, [&](const WaypointNode* listed) { return listed == node; });
}

WaypointGraph::Nodes WaypointGraph::FindPath(WaypointNode* start, const WaypointNode* end) const {
    if (!start || !end) return {};
    Visits visits{{start, {.cost = 0}}};
    SimpleBinaryHeap open;
    open.Insert(start, Heuristic(*start, *end));
    while (WaypointNode* current = open.RemoveMin()) {
        if (current == end) return ReconstructPath(visits, current);
        Visit& visit = visits[current];
        if (std::exchange(visit.closed, true)) continue;
        for (WaypointNode* next : current->ConnectedNodes()) {
            if (!next) continue;
            // This may grow the map, but an unordered_map keeps references to its elements valid,
            // so visit still holds.
            Visit& nextVisit = visits[next];
            const float cost = visit.cost + Heuristic(*current, *next);
            if (nextVisit.closed || cost >= nextVisit.cost) continue;
            nextVisit = {cost, current};
            // A node found a shorter way goes in again at its new priority; its old entry is skipped as closed.
            open.Insert(next, cost + Heuristic(*next, *end));
        }
    }
    return {};
}

WaypointNode* WaypointGraph::FindNearestNode(Vec3 position) const {
    WaypointNode* nearest = nullptr;
    float nearestDistance = INFINITY;
    for (WaypointNode* node : allNodes) {
        // An empty entry counts as infinitely far, so it cannot win the strict comparison below.
        const float distance = node ? Distance(node->Object().Position(), position) : INFINITY;
        if (distance < nearestDistance) {
            nearest = node;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace gravlin::Morvenda::WaypointGraph
