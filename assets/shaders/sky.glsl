// The sky dome, drawn after everything solid so that only uncovered pixels pay for it.
#include "include/view.glsl"

VARYING vec3 vDirection;
// The view's values by way of the vertices, which is far cheaper without a GPU; see include/surface.glsl.
flat VARYING vec4 vZenith, vHorizon, vGlow, vSun, vCloudLit, vCloudShade, vMoon;

#ifdef VERTEX_STAGE

layout(location = 0) in vec3 position;

void main() {
    vDirection = position;
    vZenith = zenith;
    vHorizon = vec4(horizon.rgb, eye.w);
    vGlow = horizonGlow;
    vSun = sunDirection;
    vCloudLit = cloudLit;
    vCloudShade = cloudShade;
    vMoon = vec4(keyDirection.xyz, max(skyLight.w * 2.0 - 1.0, 0.0));
    gl_Position = (viewProjection * vec4(position, 0.0)).xyww;
    gl_Position.z *= 0.999999;
}

#else

uniform sampler2D cloudMap; // r: density; g: how much light reaches it
layout(location = 0) out vec4 fragment;

#ifdef STARS
float Stars(vec3 direction) {
    vec3 grid = direction * 110.0;
    vec3 random = fract(floor(grid) * vec3(0.1031, 0.1030, 0.0973));
    random += dot(random, random.yxz + 33.33);
    random = fract((random.xxy + random.yxx) * random.zyx);
    vec3 offset = fract(grid) - 0.25 - 0.5 * random;
    float size = fract(random.x * 57.0 + random.y * 131.0);
    return max(1.0 - dot(offset, offset) * 22.0, 0.0) * max(size * 6.0 - 5.0, 0.0) * min(direction.y * 5.0, 1.0);
}
#endif

void main() {
    vec3 direction = normalize(vDirection);
    vec3 color = SkyColor(direction, vZenith.rgb, HorizonColor(direction, vHorizon.rgb, vGlow.rgb, vSun.xyz));

    float fromSun = 1.0 - dot(direction, vSun.xyz);
    float aureole = 0.025 / (0.025 + fromSun) * vSun.w;
    float aboveHorizon = clamp(direction.y * 60.0, 0.0, 1.0);
    float disc = min(0.0004 / (0.00004 + fromSun), 1.0);
    color = mix(color, vCloudLit.rgb * 1.08, aureole * 0.7) + vec3(1.0, 0.9, 0.7) * (disc * disc * aboveHorizon);
#ifdef STARS
    float fromMoon = 1.0 - dot(direction, vMoon.xyz);
    float moon = clamp(5.0 - fromMoon * 15000.0, 0.0, 1.0) * 0.85 + 0.0006 / (0.004 + fromMoon);
    color += vec3(0.85, 0.9, 1.0) * ((max(Stars(direction), 0.0) + moon) * vMoon.w);
#endif

    vec2 overhead = direction.xz / (max(direction.y, 0.0) + 0.16);
    vec2 cloud = textureLod(cloudMap, overhead * 0.17 + vHorizon.w * vec2(0.0011, 0.0004), 0.0).rg;
    float cover = clamp((cloud.r - 0.78 + vZenith.w * 0.6) * 7.0, 0.0, 1.0);
    cover = cover * cover * (3.0 - 2.0 * cover) * clamp(direction.y * 7.0 - 0.12, 0.0, 0.94);
    color = mix(color, mix(vCloudShade.rgb, vCloudLit.rgb, cloud.g) + aureole * 0.3, cover);

    // A trace of ordered noise hides the bands that eight bits leave in a slow gradient.
    fragment = vec4(color + (fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5) / 255.0, 1.0);
}

#endif
