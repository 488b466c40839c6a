#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace gravlin::Morvenda::RoadBuilder {

/// From the most detail to none.
enum class ChunkLODState { Near, Mid, Far, LOD2, Off };

/// What the grid switches, by when it goes off.
enum class ChunkContent { Collider, Road, Terrain, Foliage, Billboard };

/// One square of the visibility grid.
struct WorldChunkCell {
    struct Member {
        ChunkContent content;
        size_t index;  ///< among everything that the grid switches; what spans several cells is a member of each
    };

    glm::ivec2 ChunkCoord;  ///< along x and z
    Bounds ChunkBounds;
    Ref<SceneObject> ChunkRoot;
    std::vector<Member> Members;

    ChunkLODState CurrentState = ChunkLODState::Off;
    double StateChangeTime = -999;  ///< game time, s; far enough back that the first change comes at once
    int ConsecutiveTargetMatches = 0;

    bool Shows(ChunkContent content) const;
    /// Takes the new state, unless the last change was a moment ago and this is the first time of asking.
    bool MoveTowards(ChunkLODState target, double now);
};

}  // namespace gravlin::Morvenda::RoadBuilder
