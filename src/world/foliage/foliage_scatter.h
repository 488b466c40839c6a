#pragma once

#include "world/roads/morvenda_spline.h"
#include "world/terrain/terrain_profile_so.h"

namespace gravlin {
class Collider;
}

namespace gravlin::Morvenda::RoadBuilder::MorvendaTerrainGenerator {

/// Plants both sides of a road under `parent`, which shares the road's pose, and merges what is then below it. The
/// same profile always gives the same plants. They are dropped onto `terrainCollider` when there is one and the profile
/// asks for it. Returns how many were planted.
int ScatterFoliage(const MorvendaSpline* spline, const RoadProfileSO* roadProfile,
                   const TerrainProfileSO* terrainProfile, SceneObject* parent, const Collider* terrainCollider);

/// Replaces the objects below `parent` that draw a mesh with a few "FoliageBatch_" objects for each material.
void BatchCombineFoliage(SceneObject* parent);

}  // namespace gravlin::Morvenda::RoadBuilder::MorvendaTerrainGenerator
