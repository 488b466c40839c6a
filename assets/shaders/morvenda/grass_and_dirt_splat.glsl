// The ground splat for land that is only grass and dirt, such as the open veld: two textures read instead of four,
// which without a GPU is most of what the ground costs.
#define GRASS_AND_DIRT
#include "morvenda/terrain_ribbon_splat.glsl"
