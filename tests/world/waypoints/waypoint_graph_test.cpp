/*
 * Checks route search over one-way links, the rules for adding links, and the priority heap.
 * Node() creates a node in the scene, uses its name as its id and registers it with the graph; the
 * tests then link nodes by hand and compare routes as lists of ids.
 */
#include "world/waypoints/waypoint_graph.h"

#include "platform/scene/scene.h"
#include "support/engine_test.h"
#include "world/waypoints/simple_binary_heap.h"
#include "world/waypoints/waypoint_node.h"

namespace gravlin::Morvenda::WaypointGraph {
namespace {

class WaypointGraphTest : public EngineTest {
protected:
    WaypointNode& Node(const char* name, Vec3 position) {
        WaypointNode& node = Scene::Create(name, position).Add<WaypointNode>();
        node.SetNodeId(name);
        graph.RegisterNode(&node);
        return node;
    }

    static std::vector<std::string> Ids(const WaypointGraph::Nodes& route) {
        std::vector<std::string> ids;
        for (const WaypointNode* node : route) ids.push_back(node->NodeId());
        return ids;
    }

    WaypointGraph& graph = Scene::CreateWith<WaypointGraph>("Graph");
};

// S reaches A first the long way round, by X, and then more cheaply by B while A still waits to be expanded. Were A
// left at its first priority, C would carry the search to E first, by a route 0.4 m longer.
TEST_F(WaypointGraphTest, ARouteFoundShorterLaterStillWins) {
    // By X, A costs 11.05 m and with 22.36 m left to E has priority 33.41, behind C at 32.80. By B
    // it costs 10 m, so its priority must drop to 32.36, ahead of C.
    WaypointNode& s = Node("S", {0, 0, 0});
    WaypointNode& e = Node("E", {20, 0, 0});
    WaypointNode& x = Node("X", {1, 0, 0});
    WaypointNode& b = Node("B", {0, 0, 3});
    WaypointNode& c = Node("C", {10, 0, 13});
    WaypointNode& a = Node("A", {0, 0, 10});
    for (WaypointNode* next : {&x, &b, &c}) s.AddConnection(next);
    x.AddConnection(&a);
    b.AddConnection(&a);
    a.AddConnection(&e);
    c.AddConnection(&e);

    EXPECT_EQ(Ids(graph.FindPath(&s, &e)), (std::vector<std::string>{"S", "B", "A", "E"}));
    // A route from a node to itself is that one node, not an empty list.
    EXPECT_EQ(Ids(graph.FindPath(&a, &a)), std::vector<std::string>{"A"});
    EXPECT_TRUE(graph.FindPath(&e, &s).empty()) << "links lead one way only";
    EXPECT_TRUE(graph.FindPath(&s, nullptr).empty());
}

TEST_F(WaypointGraphTest, LinksIgnoreThemselvesAndRepeats) {
    WaypointNode& a = Node("A", {});
    WaypointNode& b = Node("B", {0, 0, 10});
    // Of these four calls only the second adds a link.
    a.AddConnection(&a);
    a.AddConnection(&b);
    a.AddConnection(&b);
    a.AddConnection(nullptr);
    ASSERT_EQ(a.ConnectedNodes().size(), 1u);
    // A negative limit is raised to 0; an untouched node has 60.
    a.SetSpeedLimitKmh(-5);
    EXPECT_EQ(a.SpeedLimitKmh(), 0);
    EXPECT_EQ(b.SpeedLimitKmh(), 60);
}

TEST_F(WaypointGraphTest, TheHeapGivesTheSmallestFirstAndEqualsInTurn) {
    WaypointNode* nodes[] = {&Node("five", {}), &Node("three", {}), &Node("eight", {}), &Node("three again", {})};
    const float priorities[] = {5, 3, 8, 3};
    SimpleBinaryHeap heap;
    for (int i = 0; i < 4; ++i) heap.Insert(nodes[i], priorities[i]);
    EXPECT_TRUE(heap.Contains(nodes[2]));
    // The two nodes of priority 3 leave in the order they came in, index 1 before 3, which a plain
    // binary heap does not promise.
    for (const int expected : {1, 3, 0, 2}) EXPECT_EQ(heap.RemoveMin(), nodes[expected]);
    // Taking from an empty heap gives null and leaves the count at 0.
    EXPECT_EQ(heap.RemoveMin(), nullptr);
    EXPECT_EQ(heap.Count(), 0);
}

}  // namespace
}  // namespace gravlin::Morvenda::WaypointGraph
