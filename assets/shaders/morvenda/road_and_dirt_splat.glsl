// The ground splat for tarmac that crumbles into dust with no grass or rock, such as a junction's pad: two textures
// read instead of four.
#define ROAD_AND_DIRT
#include "morvenda/terrain_ribbon_splat.glsl"
