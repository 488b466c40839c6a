// The 2D overlay. Positions and texture coordinates both run from the top left.
#ifdef VERTEX_STAGE

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screenSize;
out vec2 vUv;
out vec4 vColor;

void main() {
    gl_Position = vec4((position / screenSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
    vUv = vec2(uv.x, 1.0 - uv.y);
    vColor = color;
}

#else

in vec2 vUv;
in vec4 vColor;
uniform sampler2D baseMap;
layout(location = 0) out vec4 fragment;

void main() {
    fragment = vColor;
#ifdef BASE_MAP
    fragment *= texture(baseMap, vUv);
#endif
}

#endif
