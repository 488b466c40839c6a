// Point and spot lights. LAMPS, the number that this variant takes, is 0, 2, 4, 8, 12 or 16.

// A highlight's brightness where the mirrored view direction meets a light at this cosine.
float Highlight(float cosine, float spread) {
    float falloff = spread / (spread + 1.0 - cosine);
    return falloff * falloff;
}

#if LAMPS > 0

// Three vectors a lamp: position and 1 / range squared; linear colour; the cone, as a plane over directions.
uniform vec4 lamps[LAMPS * 3];

#if RELAYED_LAMPS > 0
flat VARYING vec4 vLamps[RELAYED_LAMPS * 3];
#endif

#if RELAYED_LAMPS > 0 && !defined(VERTEX_STAGE)
#define LAMP_VECTOR(i) ((i) < RELAYED_LAMPS * 3 ? vLamps[(i) % (RELAYED_LAMPS * 3)] : lamps[i])
#else
#define LAMP_VECTOR(i) lamps[i]
#endif

struct LampSum {
    vec3 position, normal, mirrored;
    float spread;
    vec3 diffuse, highlights;
};

void AddLamp(inout LampSum sum, vec4 place, vec4 color, vec4 cone) {
    vec3 toLamp = place.xyz - sum.position;
    float squared = dot(toLamp, toLamp);
    toLamp *= inversesqrt(squared);
    float strength = max(1.0 - squared * place.w, 0.0) * clamp(dot(toLamp, cone.xyz) + cone.w, 0.0, 1.0);
    // Wrapped, so that a low lamp still shows the ground it grazes.
    vec3 light = color.rgb * (strength * strength * max(dot(sum.normal, toLamp) * 0.75 + 0.25, 0.0));
    sum.diffuse += light;
    sum.highlights += light * Highlight(dot(sum.mirrored, toLamp), sum.spread);
}

// Written out, so that every index is a constant.
#define ADD_LAMP(i) AddLamp(sum, LAMP_VECTOR(3 * (i)), LAMP_VECTOR(3 * (i) + 1), LAMP_VECTOR(3 * (i) + 2));
#define ADD_TWO_LAMPS(i) ADD_LAMP(i) ADD_LAMP(i + 1)
#define ADD_FOUR_LAMPS(i) ADD_TWO_LAMPS(i) ADD_TWO_LAMPS(i + 2)

LampSum SumLamps(vec3 position, vec3 normal, vec3 mirrored, float spread) {
    LampSum sum = LampSum(position, normal, mirrored, spread, vec3(0.0), vec3(0.0));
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
    return sum;
}

#endif
