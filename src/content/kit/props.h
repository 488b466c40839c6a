#pragma once

#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"

/// Things that many scenes have. Each is one group that stands on y = 0: `kit::Cone(mesh.At(spot))`.
/// Another seed gives another of the kind.
namespace gravlin::kit {

inline constexpr Vec3 kConeSize{0.46f, 0.75f, 0.46f};
inline constexpr Vec3 kDrumSize{0.6f, 0.9f, 0.6f};
inline constexpr Vec3 kTyreSize{0.76f, 0.25f, 0.76f};  ///< lying flat
inline constexpr Vec3 kLampPostHead{0, 6.85f, 1.75f};  ///< where its light belongs

void Cone(MeshBuilder& mesh);
void Drum(MeshBuilder& mesh, Color color = palette::kBlue);
/// Every other tyre, from the top down, is painted. About 50 triangles a tyre.
void TyreStack(MeshBuilder& mesh, int tyres = 3, Color paint = palette::kChalk);
/// Its arm reaches along z. The lens is apart so that it can take a glowing material.
void LampPost(MeshBuilder& mesh);
void LampPostLens(MeshBuilder& mesh);

/// In purple flower, about 8 m tall and 9 m across; 350 triangles.
void Jacaranda(MeshBuilder& mesh, int seed = 0);
/// Flat-topped, about 7 m tall and 9 m across; green, or in the reds of spring, by its seed.
void Msasa(MeshBuilder& mesh, int seed = 0);
void Bush(MeshBuilder& mesh, int seed = 0);
void Boulder(MeshBuilder& mesh, float radius = 1, int seed = 0);
/// Boulders that balance on one another, about `height` tall.
void BalancingRocks(MeshBuilder& mesh, float height = 6, int seed = 0);
/// A bare dome with a wooded foot; about 500 triangles.
void GraniteHill(MeshBuilder& mesh, float radius = 120, float height = 60, int seed = 0);

}  // namespace gravlin::kit
