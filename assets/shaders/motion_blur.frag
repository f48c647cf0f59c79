#include "screen_effect.glsl"

uniform float amount;

const int kTaps = 4;

void main() {
    vec2 outward = vUv - 0.5;
    vec2 stride = outward * (0.012 * amount * smoothstep(0.15, 0.55, length(outward)));
    oColor = vec4(0.0);
    for (int i = 0; i < kTaps; ++i) {
        oColor += texture(uPicture, vUv - stride * float(i)) / float(kTaps);
    }
}
