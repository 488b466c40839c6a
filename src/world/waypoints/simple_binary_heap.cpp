/*
 * Keeps a binary heap in a flat vector: the entry at i has its children at 2i + 1 and 2i + 2, and
 * its priority is never larger than theirs. Insert adds at the end and sifts up; RemoveMin refills
 * the root from the end and sifts down.
 */
#include "world/waypoints/simple_binary_heap.h"

#include <algorithm>

namespace gravlin::Morvenda::WaypointGraph {

// Scans the entries one by one, since the heap order does not tell where a given node lies.
bool SimpleBinaryHeap::Contains(const WaypointNode* node) const {
    return std::ranges::find(elements, node, &Element::node) != elements.end();
}

void SimpleBinaryHeap::Insert(WaypointNode* node, float priority) {
    elements.push_back({node, priority});
    SiftUp(elements.size() - 1);
}

WaypointNode* SimpleBinaryHeap::RemoveMin() {
    if (elements.empty()) return nullptr;
    WaypointNode* smallest = elements.front().node;
    // With one entry this copies it onto itself, and the pop leaves the heap empty.
    elements.front() = elements.back();
    elements.pop_back();
    SiftDown(0);
    return smallest;
}

void SimpleBinaryHeap::SiftUp(size_t index) {
    while (index > 0) {
        const size_t parent = (index - 1) / 2;
        if (!(elements[index].priority < elements[parent].priority)) return;
        std::swap(elements[index], elements[parent]);
        index = parent;
    }
}

void SimpleBinaryHeap::SiftDown(size_t index) {
    while (true) {
        size_t smallest = index;
        for (const size_t child : {2 * index + 1, 2 * index + 2})
            if (child < elements.size() && elements[child].priority < elements[smallest].priority) smallest = child;
        if (smallest == index) return;
        std::swap(elements[index], elements[smallest]);
        index = smallest;
    }
}

}  // namespace gravlin::Morvenda::WaypointGraph
