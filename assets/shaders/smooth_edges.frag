// Copies a picture and smooths its stair steps, by blurring a little along each edge and never across it.
#include "screen_effect.glsl"

const float kLongestBlur = 1.2;  // pixels to either side

float Brightness(vec3 color) {
    return dot(color, vec3(0.3, 0.55, 0.15));
}

void main() {
    vec2 corner = 0.5 * uTexel;
    float rising = Brightness(texture(uPicture, vUv + corner).rgb - texture(uPicture, vUv - corner).rgb);
    corner.x = -corner.x;
    float falling = Brightness(texture(uPicture, vUv + corner).rgb - texture(uPicture, vUv - corner).rgb);

    // The flatter an edge lies, the longer its steps are.
    vec2 along = vec2(rising + falling, falling - rising);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.04), -kLongestBlur / 0.4, kLongestBlur / 0.4);
    along *= 0.4 * uTexel;
    oColor = 0.5 * (texture(uPicture, vUv + along) + texture(uPicture, vUv - along));
}
