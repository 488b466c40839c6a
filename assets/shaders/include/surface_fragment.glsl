uniform sampler2D baseMap;
uniform sampler2D detailMap;
uniform highp sampler2DShadow shadowMap;
uniform vec3 emission; // linear
layout(location = 0) out vec4 fragment;

vec4 Albedo();

vec4 StandardAlbedo() {
    vec4 albedo = vColor;
#ifdef BASE_MAP
    albedo *= texture(baseMap, vUv);
#endif
#ifdef DETAIL_MAP
    albedo.rgb *= texture(detailMap, vDetailUv).rgb * 2.0;
#endif
    return albedo;
}

float Sunlit() {
#if SHADOW_TAPS == 0
    return 1.0;
#else
#if SHADOW_TAPS == 1
    float lit = texture(shadowMap, vShadow);
#else
    vec3 a = vec3(0.7, 0.3, 0.0) * keyColor.w, b = vec3(-a.y, a.x, 0.0);
    float lit = 0.25 * (texture(shadowMap, vShadow + a) + texture(shadowMap, vShadow - a) +
                        texture(shadowMap, vShadow + b) + texture(shadowMap, vShadow - b));
#endif
    vec2 offCentre = vShadow.xy * 2.0 - 1.0;
    return max(lit, clamp(dot(offCentre, offCentre) * 4.0 - 3.0, 0.0, 1.0));
#endif
}

#ifdef GLOSSY

// The linear colour that a mirror shows in this direction: sky over dark ground, or a room with strip lights.
vec3 Surroundings(vec3 direction, float sharpness) {
    float strip = clamp(2.0 - abs(abs(direction.x + direction.z * 0.4) - 0.42) * 13.0, 0.0, 1.0);
    vec3 above = vMirroredSky + groundLight.w * strip * clamp(direction.y * 5.0 - 1.2, 0.0, 1.0) * 3.5;
    return mix(vAmbient * 0.25, above, clamp(direction.y * sharpness + 0.3, 0.0, 1.0));
}

vec3 Shade(vec3 base, inout float alpha) {
    vec3 view = normalize(vView), n = normalize(vNormal), mirrored = reflect(view, n);
    float rough = 1.0 - finish.x, polish = finish.x * finish.x;
    float spread = 0.003 + 0.3 * rough * rough * rough;
    vec3 sun = vSun * Sunlit(), diffuse = vAmbient + sun;
    vec3 highlights = sun * Highlight(dot(mirrored, keyDirection.xyz), spread);
#ifdef PIXEL_LAMPS
    LampSum lit = SumLamps(vWorld, n, mirrored, spread);
    diffuse += lit.diffuse;
    highlights += lit.highlights * 1.5;
#endif
    float grazing = 1.0 - clamp(-dot(view, n), 0.0, 1.0);
    grazing *= grazing;
    float coat = (0.04 + 0.36 * grazing * grazing) * polish;
    vec3 around = Surroundings(mirrored, 2.0 + 16.0 * polish);
    vec3 light = base * mix(diffuse, diffuse * 0.4 + around * 0.9 + highlights, finish.y);
    alpha = min(alpha * (1.0 + coat * 2.0 + highlights.g), 1.0);
    return mix(light, around, coat) + highlights * (1.4 * polish * polish + 0.12 * finish.x);
}

#else

vec3 Shade(vec3 base, inout float alpha) {
    vec3 light = vAmbient;
#if SHADOW_TAPS > 0
    light += vSun * Sunlit();
#endif
#ifdef PIXEL_LAMPS
    light += SumLamps(vWorld, vNormal, vNormal, 1.0).diffuse;
#endif
    return base * light;
}

#endif

vec4 Finish(vec4 albedo) {
#if !defined(UNLIT) && !defined(MULTIPLY)
    vec3 light = Shade(ToLinear(albedo.rgb), albedo.a);
#ifdef EMISSIVE
    light += emission;
#endif
    albedo.rgb = ToDisplay(light);
#endif
#ifdef COARSE
    float haze = HazeAmount(length(vView));
#else
    float haze = vHaze.a;
#endif
#if defined(ADDITIVE) || defined(MULTIPLY)
    return vec4(albedo.rgb, 1.0) * (albedo.a * (1.0 - haze));
#elif defined(BLENDED)
    return vec4(mix(albedo.rgb, vHaze.rgb, haze), albedo.a);
#else
    return vec4(mix(albedo.rgb, vHaze.rgb, haze), 1.0);
#endif
}

void main() {
    vec4 albedo = Albedo();
#ifdef CUTOUT
    if (albedo.a < 0.5) discard;
#endif
#ifndef DEPTH_ONLY
    fragment = Finish(albedo);
#endif
}
