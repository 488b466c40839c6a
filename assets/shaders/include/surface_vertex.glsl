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

vec3 WorldNormal(vec3 view) {
    // The cofactor matrix keeps normals square to their faces under uneven scale.
    mat3 m = mat3(objectRows);
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vec3 n = normalize(normal * cofactors * sign(dot(m[0], cofactors[0])) + 1e-12);
    return n * (1.0 - 2.0 * placement.y * step(0.0, dot(n, view)));
}

void Light() {
    vView = (vWorld - eye.xyz) * horizon.w;
    vec3 view = normalize(vView), n = WorldNormal(view);
    vNormal = n;
    vHaze = vec4(HorizonColor(view), HazeAmount(length(vView)));

    float facing = dot(n, keyDirection.xyz);
    vSun = keyColor.rgb * max(facing, 0.0);
    vAmbient = mix(groundLight.rgb, skyLight.rgb, n.y * 0.5 + 0.5) * (1.0 + 0.2 * facing) + finish.z;
    vShadow = (worldToShadow * vec4(vWorld + n * (keyDirection.w * 1.6), 1.0)).xyz;
    vMirroredSky = ToLinear(SkyColor(reflect(view, n))) * 1.2 + skyLight.rgb * 0.3;
#if SHADOW_TAPS == 0 && !defined(GLOSSY)
    vAmbient += vSun;
#endif
#if LAMPS > 0 && !defined(PIXEL_LAMPS)
    vAmbient += SumLamps(vWorld, n, n, 1.0).diffuse;
#endif
#if RELAYED_LAMPS > 0
    for (int i = 0; i < RELAYED_LAMPS * 3; ++i) vLamps[i] = lamps[i];
#endif
}

void main() {
    vec3 local = position;
#ifdef SHAPES
    local += shapeOffsets * shapeWeights;
#endif
    vWorld = Displace(vec4(local, 1.0) * objectRows);
    gl_Position = viewProjection * vec4(mix(vWorld, eye.xyz, placement.x), 1.0);
    vUv = uv * tiling.xy + tiling.zw;
    vDetailUv = vWorld.xz * finish.w;
    vColor = color * baseColor;
#ifdef BLENDED
    vColor *= tint;
#else
    vColor.rgb *= mix(vec3(1.0), tint.rgb, color.a);
#endif
#ifndef DEPTH_ONLY
    Light();
#endif
}
