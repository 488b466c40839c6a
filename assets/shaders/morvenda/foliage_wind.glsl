// Plants that bend in the wind. uv.y is a vertex's height above its plant's root, m, which survives batching.
#include "include/surface.glsl"

#ifdef VERTEX_STAGE
uniform float _WindTime;
uniform vec4 _WindDirection;
uniform vec4 _WindParams; // x: amplitude

vec3 Displace(vec3 worldPosition) {
    // Gusts roll across the land; a quicker flutter differs from one branch to the next.
    float gust = sin(_WindTime - dot(worldPosition, _WindDirection.xyz) * 0.12);
    float flutter = sin(_WindTime * 2.7 + dot(worldPosition, vec3(0.9, 1.3, 1.1)));
    float give = uv.y / (1.6 + uv.y); // grass bends far more for its height than a tree does
    return worldPosition + _WindDirection.xyz * (_WindParams.x * give * (0.7 * gust + 0.3 * flutter));
}
#else
vec4 Albedo() { return StandardAlbedo(); }
#endif
