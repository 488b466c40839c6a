#pragma once

#include "platform/scene/scene_object.h"

/// The spectators, as the stands seat them.
namespace gravlin::arena {

/// Where the figures of the crowd go, and who keeps them moving and heard.
struct Crowd {
    SceneObject& standing;
    SceneObject& seated;

    /// A new cluster of figures that the arena switches on and off as one, by attendance.
    SceneObject& Cluster(bool isStanding, const std::string& name);
    /// One figure, facing along the cluster's z, its feet (or its seat) at `spot`.
    void AddFigure(SceneObject& cluster, bool isStanding, Vec3 spot, int seed);
};

/// Makes the crowd's two roots, its director, its sound and its attendance.
Crowd AddCrowd(SceneObject& arena);

}  // namespace gravlin::arena
