#pragma once

#include "world/roads/morvenda_spline.h"
#include "world/terrain/terrain_profile_so.h"

namespace gravlin {
struct Mesh;
}

namespace gravlin::Morvenda::RoadBuilder {

class RoadData;

/// The strips of ground on both sides of a road. Their plants are in world/foliage/foliage_scatter.h.
namespace MorvendaTerrainGenerator {

inline constexpr char kSplatShader[] = "Morvenda/TerrainRibbonSplat";

/// A cross-section every `terrainResolution` metres, each a run of (left, right) vertex pairs from under the road
/// outwards, coloured by their splat weights. None when an input is missing or the spline has under two knots.
std::shared_ptr<Mesh> BuildTerrainRibbonMesh(const MorvendaSpline* spline, const RoadProfileSO* roadProfile,
                                             const TerrainProfileSO* terrainProfile, float terrainResolution);

/// A texture that the profile lacks stays as it was in `existing`.
std::shared_ptr<Material> CreateOrUpdateSplatMaterial(const TerrainProfileSO& profile,
                                                      std::shared_ptr<Material> existing = nullptr);

/// Gives the road a child, "TerrainRibbon_" and its own name, to see and drive on; none when there is no mesh.
SceneObject* AddTerrainRibbon(const RoadData& road, const TerrainProfileSO& profile, float terrainResolution);

}  // namespace MorvendaTerrainGenerator
}  // namespace gravlin::Morvenda::RoadBuilder
