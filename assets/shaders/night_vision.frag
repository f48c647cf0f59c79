// The picture in shades of one colour, fading with distance as if lit from the camera.
#include "screen_effect.glsl"

void main() {
    float brightness = dot(texture(uPicture, vUv).rgb, vec3(0.3, 0.6, 0.1));
    float nearness = 1.0 - smoothstep(5.0, 60.0, DepthAt(vUv));
    oColor = vec4(uColor.rgb * (0.1 + brightness * (0.2 + nearness)), 1.0);
}
