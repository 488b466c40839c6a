// Sun, shadow, lamps and reflections for one pixel. LAMPS and SHADOW_TAPS are set per variant.

// A highlight's brightness where the mirrored view direction meets a light at this cosine.
float Highlight(float cosine, float spread) {
    float falloff = spread / (spread + 1.0 - cosine);
    return falloff * falloff;
}

#if SHADOW_TAPS > 0
uniform highp sampler2DShadow shadowMap;

float Sunlit(vec3 at) {
#if SHADOW_TAPS == 1
    float lit = texture(shadowMap, at);
#else
    vec3 a = vec3(0.85, 0.35, 0.0) * keyColor.w, b = vec3(-0.35, 0.85, 0.0) * keyColor.w;
    float lit = 0.25 * (texture(shadowMap, at + a) + texture(shadowMap, at - a) + texture(shadowMap, at + b) +
                        texture(shadowMap, at - b));
#endif
    vec2 offCentre = at.xy * 2.0 - 1.0;
    return max(lit, clamp(dot(offCentre, offCentre) * 4.0 - 3.0, 0.0, 1.0));
}
#endif

#if LAMPS > 0
// Three vectors a lamp: position and 1 / range squared; linear colour; the cone, as a plane over directions.
uniform vec4 lamps[LAMPS * 3];

struct LampSum {
    vec3 position, normal, mirrored;
    float spread;
    vec3 diffuse, highlights;
};

void AddLamp(inout LampSum sum, vec4 place, vec3 color, vec4 cone) {
    vec3 toLamp = place.xyz - sum.position;
    float squared = dot(toLamp, toLamp);
    toLamp *= inversesqrt(squared);
    float strength = max(1.0 - squared * place.w, 0.0) * clamp(dot(toLamp, cone.xyz) + cone.w, 0.0, 1.0);
    strength *= strength;
    // Wrapped, so that a low lamp still shows the ground it grazes.
    sum.diffuse += color * (strength * max(dot(sum.normal, toLamp) * 0.75 + 0.25, 0.0));
#ifdef GLOSSY
    sum.highlights += color * (strength * Highlight(dot(sum.mirrored, toLamp), sum.spread));
#endif
}

// Written out, because a software renderer fetches an array element once a pixel unless its index is constant.
#define ADD_LAMP(i) AddLamp(sum, lamps[3 * (i)], lamps[3 * (i) + 1].rgb, lamps[3 * (i) + 2]);
#define ADD_TWO_LAMPS(i) ADD_LAMP(i) ADD_LAMP(i + 1)
#define ADD_FOUR_LAMPS(i) ADD_TWO_LAMPS(i) ADD_TWO_LAMPS(i + 2)

void AddLamps(inout LampSum sum) {
    ADD_TWO_LAMPS(0)
#if LAMPS > 2
    ADD_TWO_LAMPS(2)
#endif
#if LAMPS > 4
    ADD_FOUR_LAMPS(4)
#endif
#if LAMPS > 8
    ADD_FOUR_LAMPS(8)
#endif
#if LAMPS > 12
    ADD_FOUR_LAMPS(12)
#endif
}
#endif

// The linear colour that a mirror shows in this direction: sky over dark ground, or a room with strip lights.
vec3 Surroundings(vec3 direction, float sharpness) {
    vec3 above = ToLinear(SkyColor(direction)) * 1.5 + skyLight.rgb * 0.25;
    float strip = clamp(2.0 - abs(abs(direction.x + direction.z * 0.4) - 0.42) * 13.0, 0.0, 1.0);
    above += groundLight.w * strip * clamp(direction.y * 5.0 - 1.2, 0.0, 1.0) * 3.5;
    return mix(groundLight.rgb * 0.35, above, clamp(direction.y * sharpness + 0.3, 0.0, 1.0));
}
