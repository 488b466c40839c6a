/*
 * Turns type names into values and keeps a node's outgoing links free of duplicates; linking one
 * node to another leaves the other's links unchanged.
 */
#include "world/waypoints/waypoint_node.h"

namespace gravlin::Morvenda::WaypointGraph {

std::optional<WaypointNodeType> ParseWaypointNodeType(std::string_view name) {
    // The index here becomes the enum value, so both lists must keep the same order: MergePoint is
    // 2 in each.
    constexpr std::string_view kNames[] = {"Straight", "Intersection", "MergePoint", "ExitRamp", "SpinPitch"};
    const auto* found = std::ranges::find(kNames, name);
    if (found == std::end(kNames)) return std::nullopt;
    return static_cast<WaypointNodeType>(found - kNames);
}

void WaypointNode::AddConnection(WaypointNode* other) {
    if (other && other != this && std::ranges::count(connectedNodes, other, &Ref<WaypointNode>::Get) == 0)
        connectedNodes.push_back(other);
}

void WaypointNode::RemoveConnection(const WaypointNode* other) {
    std::erase_if(connectedNodes, [&](const WaypointNode* node) { return node == other; });
}

}  // namespace gravlin::Morvenda::WaypointGraph
