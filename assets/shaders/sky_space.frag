// A glow behind whatever is in the middle of the picture; nebulae and stars that turn with the view.
#include "sky.glsl"

const float kStarGrid = 34.0;

float Stars(vec3 direction) {
    vec3 point = direction * kStarGrid;
    vec3 cell = floor(point);
    vec3 chance = Scatter(cell);
    float radius = 0.035 + 0.07 * chance.z * chance.z;
    vec3 star = cell + 0.2 + 0.6 * chance;
    float onSphere = step(abs(length(star) - kStarGrid), 0.25);
    float twinkle = 0.75 + 0.25 * sin(uEye.w * 2.0 + chance.x * 40.0);
    float outside = smoothstep(radius * 0.3, radius, distance(point, normalize(star) * kStarGrid));
    return onSphere * twinkle * (1.0 - outside);
}

void main() {
    vec3 direction = ViewDirection();
    float offCenter = length((vUv - 0.5) * vec2(uRight.w / uUp.w, 1.0));
    vec3 color = mix(uLow.rgb, uHigh.rgb, sqrt(smoothstep(0.15, 1.05, offCenter)));

    vec3 waves = sin(direction * 5.0 + direction.yzx * 3.0 + vec3(1.0, 4.0, 2.0));
    float nebula = smoothstep(0.0, 2.6, waves.x + waves.y + waves.z);
    color = mix(color, uDetail.rgb, nebula * uDetail.a);
    oColor = vec4(mix(color, vec3(1.0), Stars(direction)), 1.0);
}
