#pragma once

#include <vector>

namespace gravlin::Morvenda::WaypointGraph {

class WaypointNode;

/// Nodes by priority, smallest first. An entry never passes one of equal priority above it.
class SimpleBinaryHeap {
public:
    int Count() const { return static_cast<int>(elements.size()); }
    bool Contains(const WaypointNode* node) const;
    void Insert(WaypointNode* node, float priority);
    /// None when empty.
    WaypointNode* RemoveMin();

private:
    struct Element {
        WaypointNode* node;
        float priority;
    };

    void SiftUp(size_t index);
    void SiftDown(size_t index);

    std::vector<Element> elements;
};

}  // namespace gravlin::Morvenda::WaypointGraph
