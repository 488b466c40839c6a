// The standard surface: lit by sun, sky and lamps.
#include "include/surface.glsl"

#ifdef VERTEX_STAGE
vec3 Displace(vec3 worldPosition) { return worldPosition; }
#else
vec4 Albedo() { return StandardAlbedo(); }
#endif
