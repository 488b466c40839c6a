// Smoke puffs and lamp halos. They arrive placed and lit; the texture gives smoke its billows.
#include "include/view.glsl"

#ifdef VERTEX_STAGE

layout(location = 0) in vec4 position; // w: height above the floor, 1 where the puff is at full strength
layout(location = 1) in vec4 uvAndSun; // zw: direction of the light in the texture's plane
layout(location = 2) in vec4 litColor; // linear; a: opacity
layout(location = 3) in vec4 shadeColor; // linear; a: how far it has thinned out
out float vHeight;
out vec4 vUvAndSun;
out vec4 vLit;
out vec4 vShade;

void main() {
    gl_Position = viewProjection * vec4(position.xyz, 1.0);
    vHeight = position.w;
    vUvAndSun = uvAndSun;
    vLit = vec4(ToDisplay(litColor.rgb), litColor.a * (1.0 - HazeAmount(distance(position.xyz, eye.xyz) * horizon.w)));
    vShade = vec4(ToDisplay(shadeColor.rgb), shadeColor.a);
}

#else

in float vHeight;
in vec4 vUvAndSun;
in vec4 vLit;
in vec4 vShade;
uniform sampler2D puffMap; // rg: slope of the billows; b: density
layout(location = 0) out vec4 fragment;

void main() {
#ifdef HALO
    float squared = dot(vUvAndSun.xy, vUvAndSun.xy);
    float edge = max(1.0 - squared, 0.0);
    fragment = vec4(vLit.rgb * (vLit.a * edge * edge * 0.035 / (0.028 + squared)), 0.0);
#else
    vec3 puff = textureLod(puffMap, vUvAndSun.xy * 0.5 + 0.5, 0.0).rgb;
    float lit = clamp(dot(puff.rg * 2.0 - 1.0, vUvAndSun.zw) + 0.55, 0.0, 1.0);
    float alpha = max(puff.b - vShade.a * (1.0 - puff.b), 0.0) * vLit.a * clamp(vHeight, 0.0, 1.0);
    fragment = vec4(mix(vShade.rgb, vLit.rgb, lit) * alpha, alpha);
#endif
}

#endif
