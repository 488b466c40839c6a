// Smooths a finished picture along its edges: where the brightness steps across a pixel, it is blended along the
// edge's direction, never across it, so that a straight edge turns into a smooth ramp and flat areas stay sharp.
// The picture has no mipmaps and is read with bilinear filtering, so a read between pixels mixes them.
#ifdef VERTEX_STAGE
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec2 vUv;
flat VARYING vec2 vTexel; // the size of a pixel in texture coordinates; a uniform would cost every pixel
flat VARYING ivec2 vLastPixel;

#ifdef VERTEX_STAGE

layout(location = 0) in vec3 position;
uniform vec2 texel;

void main() {
    vUv = position.xy * 0.5 + 0.5;
    vTexel = texel;
    vLastPixel = ivec2(1.0 / texel + 0.5) - 1;
    gl_Position = vec4(position.xy, 0.0, 1.0);
}

#else

uniform sampler2D picture;
layout(location = 0) out vec4 fragment;

const vec3 kLuma = vec3(0.299, 0.587, 0.114);
const float kLeastDirection = 1.0 / 128.0; // stops flat areas from dividing by nothing
const float kDirectionDamping = 1.0 / 8.0; // of the corners' brightness, which keeps noisy texture calm
const float kLongestReach = 8.0;           // pixels along the edge

float Luma(vec3 color) { return dot(color, kLuma); }

void main() {
    // Whole pixels are fetched without filtering, which costs a quarter as much.
    // Those round the edge of the picture read its edge again.
    ivec2 pixel = ivec2(gl_FragCoord.xy), ahead = min(pixel + 1, vLastPixel), behind = max(pixel - 1, 0);
    vec3 c = texelFetch(picture, pixel, 0).rgb;
    vec3 nw = texelFetch(picture, ivec2(behind.x, ahead.y), 0).rgb, ne = texelFetch(picture, ahead, 0).rgb;
    vec3 sw = texelFetch(picture, behind, 0).rgb, se = texelFetch(picture, ivec2(ahead.x, behind.y), 0).rgb;
    float lumaC = Luma(c), lumaNW = Luma(nw), lumaNE = Luma(ne), lumaSW = Luma(sw), lumaSE = Luma(se);
    float darkest = min(lumaC, min(min(lumaNW, lumaNE), min(lumaSW, lumaSE)));
    float brightest = max(lumaC, max(max(lumaNW, lumaNE), max(lumaSW, lumaSE)));

    // Across the brightness gradient is across the edge, so the edge runs square to it.
    vec2 along = vec2((lumaSW + lumaSE) - (lumaNW + lumaNE), (lumaNW + lumaSW) - (lumaNE + lumaSE));
    float damping = max((lumaNW + lumaNE + lumaSW + lumaSE) * 0.25 * kDirectionDamping, kLeastDirection);
    float scale = 1.0 / (min(abs(along.x), abs(along.y)) + damping);
    along = clamp(along * scale, -kLongestReach, kLongestReach); // in pixels

    // The two near reads, a sixth of the way along each side, fall among this pixel's neighbours, so they are mixed
    // from those, for far less than two filtered reads cost. They reach a pixel at most, where the longest edges
    // would take them a third further.
    vec2 d = clamp(along * (1.0 / 6.0), -1.0, 1.0), reach = abs(d), still = 1.0 - reach;
    vec3 n = texelFetch(picture, ivec2(pixel.x, ahead.y), 0).rgb;
    vec3 s = texelFetch(picture, ivec2(pixel.x, behind.y), 0).rgb;
    vec3 e = texelFetch(picture, ivec2(ahead.x, pixel.y), 0).rgb;
    vec3 w = texelFetch(picture, ivec2(behind.x, pixel.y), 0).rgb;
    vec3 corners = d.x * d.y > 0.0 ? ne + sw : nw + se;
    vec3 near = still.x * still.y * c + 0.5 * (reach.x * still.y * (e + w) + still.x * reach.y * (n + s) +
                                              reach.x * reach.y * corners);
    along *= vTexel;
    vec3 far = 0.5 * near + 0.25 * (texture(picture, vUv - along * 0.5).rgb + texture(picture, vUv + along * 0.5).rgb);
    // The longer blend is kept unless it strays outside the brightness here, which means it crossed another edge.
    float lumaFar = Luma(far);
    fragment = vec4(lumaFar < darkest || lumaFar > brightest ? near : far, 1.0);
}

#endif
