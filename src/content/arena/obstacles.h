#pragma once

#include "platform/scene/scene_object.h"

/// What an event puts on the pitch. Each piece is tagged so that a near miss counts, and is short, because a near
/// miss is measured to its origin.
namespace gravlin::arena {

/// Knocked flying by a car.
void AddCone(SceneObject& layout, Vec3 spot);
/// Oil drums and tyre stacks stay where they are.
void AddDrum(SceneObject& layout, Vec3 spot);
void AddTyreStack(SceneObject& layout, Vec3 spot);
/// A two-metre concrete barrier, its length along the pose's x.
void AddBarrier(SceneObject& layout, Pose pose);

/// Cones every `spacing` m along a line, or round a circle.
void ConeLine(SceneObject& layout, Vec3 from, Vec3 to, float spacing);
void ConeRing(SceneObject& layout, Vec3 centre, float radius, int count);
/// Barriers end to end from one point to another.
void BarrierLine(SceneObject& layout, Vec3 from, Vec3 to);

/// The starting grid and the straight ahead of it, which no layout may block.
bool IsOnTheGrid(Vec3 spot);

}  // namespace gravlin::arena
