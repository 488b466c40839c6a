#pragma once

#include "platform/core/global.h"
#include "platform/scene/scene_object.h"

namespace gravlin::Morvenda::RoadBuilder {

class IntersectionSocket;

enum class MorvendaSplineEditTool { Move, RotateRoll, Tangent };

/// The settings of a tool that draws splines by hand. The game itself reads none of them.
struct MorvendaEditorState {
    bool ContinuousAddMode = false;
    float AddSpacing = 10;  ///< m
    MorvendaSplineEditTool ActiveTool = MorvendaSplineEditTool::Move;
    bool SnapToGround = true;
    float GroundSnapMaxDistance = 500;  ///< m
    LayerMask GroundLayers = kAllLayers;
    bool EnableSocketSnapping = true;
    float SocketSnapRadius = 2;  ///< m
    Ref<IntersectionSocket> SnappedSocket;

    static MorvendaEditorState& Current() { return Global<MorvendaEditorState>(); }
};

}  // namespace gravlin::Morvenda::RoadBuilder
