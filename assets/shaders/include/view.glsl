// What every shader knows about the view being drawn. Mirrors ViewBlock in the renderer.
layout(std140) uniform View {
    mat4 viewProjection;
    mat4 worldToShadow;
    vec4 eye;          // xyz: camera position; w: game time, s
    vec4 keyDirection; // xyz: towards the sun, or the moon at night; w: size of a shadow texel, m
    vec4 keyColor;     // linear; w: size of a shadow texel in the shadow map
    vec4 skyLight;     // linear light from above; w: night, 0 to 1
    vec4 groundLight;  // linear light from below; w: 1 indoors
    vec4 zenith;       // sky colours are as displayed; w: cloud cover
    vec4 horizon;      // w: 1 / haze distance
    vec4 horizonGlow;  // the horizon under the sun
    vec4 sunDirection; // towards the sun itself, which may be below the horizon
    vec4 cloudLit;
    vec4 cloudShade;
};

#ifdef VERTEX_STAGE
#define VARYING out
#else
#define VARYING in
#endif

// Squaring stands in for the sRGB curve: it is close, and far cheaper without a GPU.
vec3 ToLinear(vec3 color) { return color * color; }

// Rolls highlights off towards white and returns a colour for the screen.
vec3 ToDisplay(vec3 light) {
    light += 0.04 * max(light.r + light.g + light.b - 2.2, 0.0);
    return sqrt(light * (light + 0.28) / (light * (light * 0.92 + 0.42) + 0.36));
}

// `glow` is the horizon under the sun, and `sun` the way to it.
vec3 HorizonColor(vec3 direction, vec3 plain, vec3 glow, vec3 sun) {
    float towardsSun = dot(direction.xz, sun.xz) * 0.5 + 0.5;
    return mix(plain, glow, towardsSun * towardsSun * towardsSun);
}

vec3 SkyColor(vec3 direction, vec3 overhead, vec3 atHorizon) {
    float low = 1.0 - clamp(direction.y, 0.0, 1.0);
    low *= low;
    low *= low;
    return mix(overhead, atHorizon, low * (0.45 + 0.55 * low));
}

vec3 HorizonColor(vec3 direction) { return HorizonColor(direction, horizon.rgb, horizonGlow.rgb, sunDirection.xyz); }
vec3 SkyColor(vec3 direction) { return SkyColor(direction, zenith.rgb, HorizonColor(direction)); }

// `depth` is in haze distances.
float HazeAmount(float depth) {
    depth *= 0.35 + depth;
    return depth / (1.0 + depth);
}
