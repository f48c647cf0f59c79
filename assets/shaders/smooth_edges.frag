// Copies a picture and smooths its stair steps, by blurring a little along each edge and never across it.
#include "screen_effect.glsl"

const float kLongestBlur = 1.1;  // pixels to either side

float Brightness(vec3 color) {
    return dot(color, vec3(0.3, 0.55, 0.15));
}

void main() {
    vec2 corner = 0.5 * uTexel;
    vec2 otherCorner = vec2(-corner.x, corner.y);
    vec3 a = texture(uPicture, vUv + corner).rgb;
    vec3 b = texture(uPicture, vUv - corner).rgb;
    vec3 c = texture(uPicture, vUv + otherCorner).rgb;
    vec3 d = texture(uPicture, vUv - otherCorner).rgb;
    float rising = Brightness(a - b);
    float falling = Brightness(c - d);

    // The flatter an edge lies, the longer its steps are.
    vec2 along = vec2(rising + falling, falling - rising);
    along = clamp(0.35 * along / (min(abs(along.x), abs(along.y)) + 0.12), -kLongestBlur, kLongestBlur) * uTexel;
    vec3 blurred = 0.5 * (texture(uPicture, vUv + along).rgb + texture(uPicture, vUv - along).rgb);
    oColor = vec4(mix(blurred, 0.25 * (a + b + c + d), 0.3), 1.0);
}
