#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace gravlin::Morvenda::WaypointGraph {

enum class WaypointNodeType { Straight, Intersection, MergePoint, ExitRamp, SpinPitch };

/// The kind of exactly that name.
std::optional<WaypointNodeType> ParseWaypointNodeType(std::string_view name);

/// A point of a traffic network, at its object's position, with one-way links to the points that follow it.
class WaypointNode : public Component {
public:
    static constexpr float kDefaultSpeedLimitKmh = 60;

    bool isOneWay = false;

    const std::string& NodeId() const { return nodeId; }
    WaypointNodeType NodeType() const { return nodeType; }
    float SpeedLimitKmh() const { return speedLimitKmh; }
    int LaneIndex() const { return laneIndex; }
    const std::vector<Ref<WaypointNode>>& ConnectedNodes() const { return connectedNodes; }

    void SetNodeId(std::string id) { nodeId = std::move(id); }
    void SetNodeType(WaypointNodeType type) { nodeType = type; }
    void SetSpeedLimitKmh(float kmh) { speedLimitKmh = std::max(kmh, 0.0f); }
    void SetLaneIndex(int index) { laneIndex = index; }
    /// Ignores none, the node itself and a node already linked.
    void AddConnection(WaypointNode* other);
    void RemoveConnection(const WaypointNode* other);

private:
    std::string nodeId;
    WaypointNodeType nodeType = WaypointNodeType::Straight;
    float speedLimitKmh = kDefaultSpeedLimitKmh;
    int laneIndex = 0;
    std::vector<Ref<WaypointNode>> connectedNodes;
};

}  // namespace gravlin::Morvenda::WaypointGraph
