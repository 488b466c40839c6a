// A picture stretched over the whole target. Kept to a bare texture read, which a software renderer does quickest.
#ifdef VERTEX_STAGE

layout(location = 0) in vec3 position;
out vec2 vUv;

void main() {
    vUv = position.xy * 0.5 + 0.5;
    gl_Position = vec4(position.xy, 0.0, 1.0);
}

#else

in vec2 vUv;
uniform sampler2D baseMap;
layout(location = 0) out vec4 fragment;

void main() { fragment = texture(baseMap, vUv); }

#endif
