// Half of a Gaussian blur: across on even passes, up on odd ones.
#include "screen_effect.glsl"

uniform float radius;

void main() {
    vec2 stride = radius * uTexel * (mod(uPass, 2.0) < 0.5 ? vec2(1.0, 0.0) : vec2(0.0, 1.0));
    oColor = 0.3 * texture(uPicture, vUv);
    oColor += 0.23 * (texture(uPicture, vUv + 0.6 * stride) + texture(uPicture, vUv - 0.6 * stride));
    oColor += 0.12 * (texture(uPicture, vUv + 1.3 * stride) + texture(uPicture, vUv - 1.3 * stride));
}
