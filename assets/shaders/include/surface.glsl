// The body of every mesh shader. A named shader includes this file and defines two functions (see lit.glsl):
//   vertex stage:    vec3 Displace(vec3 worldPosition)   may read position, normal, uv, color and ObjectOrigin()
//   fragment stage:  vec4 Albedo()                       sRGB and alpha; may read vWorld, vUv and vColor
// Any uniform it declares is fed from the material's property of that name, else from the global value.
#include "include/view.glsl"

#ifdef VERTEX_STAGE
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec3 vWorld;
VARYING vec3 vNormal;
VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec4 vLight; // rgb: light from sky and ground; a: how squarely the sun strikes
VARYING vec3 vShadow;

#ifdef VERTEX_STAGE

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in mat3x4 objectRows;
layout(location = 7) in vec4 tint;
#ifdef SHAPES
layout(location = 8) in vec4 shapeWeights;
layout(location = 9) in mat4x3 shapeOffsets;
#endif

uniform vec4 baseColor;
uniform vec4 tiling;
uniform vec2 placement; // x: share of its distance by which a decal is pulled to the eye; y: 1 if two-sided

vec3 ObjectOrigin() { return vec3(objectRows[0].w, objectRows[1].w, objectRows[2].w); }
vec3 Displace(vec3 worldPosition);

void main() {
    vec3 local = position;
#ifdef SHAPES
    local += shapeOffsets * shapeWeights;
#endif
    vWorld = Displace(vec4(local, 1.0) * objectRows);
    vUv = uv * tiling.xy + tiling.zw;
    vColor = color * baseColor;
#ifdef BLENDED
    vColor *= tint;
#else
    vColor.rgb *= mix(vec3(1.0), tint.rgb, color.a);
#endif
    gl_Position = viewProjection * vec4(mix(vWorld, eye.xyz, placement.x), 1.0);

#ifndef DEPTH_ONLY
    // The cofactor matrix keeps normals square to their faces under uneven scale.
    mat3 m = mat3(objectRows);
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vec3 n = normalize(normal * cofactors * dot(m[0], cofactors[0]) + 1e-20);
    if (placement.y > 0.0 && dot(n, eye.xyz - vWorld) < 0.0) n = -n;
    vNormal = n;
    float facing = dot(n, keyDirection.xyz);
    vLight = vec4(mix(groundLight.rgb, skyLight.rgb, n.y * 0.5 + 0.5) * (1.0 + 0.2 * facing), max(facing, 0.0));
    vShadow = (worldToShadow * vec4(vWorld + n * (keyDirection.w * 1.6), 1.0)).xyz;
#endif
}

#else

#include "include/lighting.glsl"

uniform sampler2D baseMap;
uniform sampler2D detailMap;
uniform vec4 finish;   // gloss, metallic, glow, 1 / size of the detail texture
uniform vec3 emission; // linear
layout(location = 0) out vec4 fragment;

vec4 Albedo();

vec4 StandardAlbedo() {
    vec4 albedo = vColor;
#ifdef BASE_MAP
    albedo *= texture(baseMap, vUv);
#endif
#ifdef DETAIL_MAP
    albedo.rgb *= texture(detailMap, vWorld.xz * finish.w).rgb * 2.0;
#endif
    return albedo;
}

vec3 Shade(inout vec4 albedo, vec3 view) {
    vec3 base = ToLinear(albedo.rgb);
    float sunlit = 1.0;
#if SHADOW_TAPS > 0
    sunlit = Sunlit(vShadow);
#endif
    vec3 diffuse = vLight.rgb + keyColor.rgb * (vLight.a * sunlit);
    vec3 n = vNormal, mirrored = vec3(0.0), highlights = vec3(0.0);
    float spread = 0.0;
#ifdef GLOSSY
    n = normalize(n);
    mirrored = reflect(view, n);
    float rough = 1.0 - finish.x;
    spread = 0.003 + 0.3 * rough * rough * rough;
    highlights = keyColor.rgb * (Highlight(dot(mirrored, keyDirection.xyz), spread) * sunlit * min(vLight.a * 6.0, 1.0));
#endif
#if LAMPS > 0
    LampSum sum = LampSum(vWorld, n, mirrored, spread, diffuse, highlights);
    AddLamps(sum);
    diffuse = sum.diffuse;
    highlights = sum.highlights;
#endif
    vec3 light = base * diffuse;
#ifdef GLOSSY
    float grazing = 1.0 - clamp(-dot(view, n), 0.0, 1.0);
    grazing *= grazing;
    float polish = finish.x * finish.x;
    float coat = (0.055 + 0.42 * grazing * grazing) * polish;
    vec3 around = Surroundings(mirrored, 2.0 + 16.0 * polish);
    light = mix(light, light * 0.4 + base * (around * 0.8 + highlights), finish.y);
    light = mix(light, around, coat) + highlights * (0.9 * polish * polish + 0.08 * finish.x);
    albedo.a = min(albedo.a * (1.0 + coat * 2.0 + highlights.g), 1.0);
#endif
    return ToDisplay(light + base * finish.z + emission);
}

void main() {
#if defined(DEPTH_ONLY) && !defined(CUTOUT)
    fragment = vec4(1.0);
#else
    vec4 albedo = Albedo();
#ifdef CUTOUT
    if (albedo.a < 0.5) discard;
#endif
#ifndef DEPTH_ONLY
    vec3 view = vWorld - eye.xyz;
    float squared = dot(view, view), inverse = inversesqrt(squared);
    view *= inverse;
#if !defined(UNLIT) && !defined(MULTIPLY)
    albedo.rgb = Shade(albedo, view);
#endif
    float haze = HazeAmount(squared * inverse);
#if defined(ADDITIVE) || defined(MULTIPLY)
    albedo.a *= 1.0 - haze;
    albedo.rgb *= albedo.a;
#else
    albedo.rgb = mix(albedo.rgb, HorizonColor(view), haze);
#endif
#endif
#ifndef BLENDED
    albedo.a = 1.0;
#endif
    fragment = albedo;
#endif
}

#endif
