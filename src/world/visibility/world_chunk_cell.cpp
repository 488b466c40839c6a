/*
 * Decides what a cell displays from its state, and holds back a state change that follows closely
 * on another.
 */
#include "world/visibility/world_chunk_cell.h"

namespace gravlin::Morvenda::RoadBuilder {

bool WorldChunkCell::Shows(ChunkContent content) const {
    // The comparisons rest on the order of ChunkLODState, from Near to Off.
    switch (content) {
        case ChunkContent::Foliage: return CurrentState == ChunkLODState::Near;
        case ChunkContent::Collider: return CurrentState <= ChunkLODState::Mid;
        case ChunkContent::Billboard: return CurrentState == ChunkLODState::LOD2;
        default: return CurrentState <= ChunkLODState::Far;
    }
}

bool WorldChunkCell::MoveTowards(ChunkLODState target, double now) {
    constexpr double kSettleTime = 0.15;  // s
    if (target == CurrentState) return false;
    // With the count at 0 and a change at 10.00 s, a new target at 10.05 s is refused and one at
    // 10.10 s is taken.
    if (now - StateChangeTime >= kSettleTime) {
        ConsecutiveTargetMatches = 0;
    } else if (++ConsecutiveTargetMatches <= 1) {
        return false;
    }
    CurrentState = target;
    StateChangeTime = now;
    return true;
}

}  // namespace gravlin::Morvenda::RoadBuilder
