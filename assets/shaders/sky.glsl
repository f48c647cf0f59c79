#include "frame.glsl"

in vec2 vUv;
out vec4 oColor;

uniform vec4 uHigh;
uniform vec4 uLow;
uniform vec4 uDetail;

vec3 ViewDirection() {
    vec2 screen = vUv * 2.0 - 1.0;
    return normalize(uForward.xyz + uRight.xyz * (screen.x * uRight.w) + uUp.xyz * (screen.y * uUp.w));
}

// Three numbers from 0 to 1 that look random, the same for the same cell.
vec3 Scatter(vec3 cell) {
    vec3 mixed = fract(cell * vec3(0.1031, 0.103, 0.0973) + 0.37);
    mixed += dot(mixed, mixed.yxz + 33.33);
    return fract((mixed.xxy + mixed.yxx) * mixed.zyx);
}
