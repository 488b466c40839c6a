// The body of every mesh shader. A named shader includes this file and defines two functions (see lit.glsl):
//   vertex stage:    vec3 Displace(vec3 worldPosition)   may read position, normal, uv, color and ObjectOrigin()
//   fragment stage:  vec4 Albedo()                       sRGB and alpha; may read vWorld, vNormal, vUv and vColor
// Any uniform it declares is fed from the material's property of that name, else from the global value.
//
// Without a GPU, each uniform number that the fragment stage reads costs as much as twenty operations, while the
// vertex stage reads them for nothing. So light is worked out per vertex wherever that looks the same.
#include "include/view.glsl"
#include "include/lamps.glsl"

VARYING vec3 vWorld;
VARYING vec3 vNormal;
VARYING vec2 vUv;
VARYING vec2 vDetailUv;
VARYING vec4 vColor;
VARYING vec3 vAmbient; // linear light that no shadow stops
VARYING vec3 vSun;     // linear light that one does
VARYING vec3 vShadow;
VARYING vec3 vView;    // from the eye, in haze distances
VARYING vec4 vHaze;    // colour and amount
VARYING vec3 vMirroredSky;

uniform vec4 finish; // gloss, metallic, glow, 1 / size of the detail texture

#ifdef VERTEX_STAGE
#include "include/surface_vertex.glsl"
#else
#include "include/surface_fragment.glsl"
#endif
