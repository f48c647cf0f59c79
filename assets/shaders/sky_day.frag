// A gradient, with a ring of flat-bottomed clouds drifting above the horizon.
#include "sky.glsl"

const float kTurn = 6.2831853;
const float kCloudCount = 13.0;
const float kDrift = 0.004;  // radians a second

// The signed distance to a cloud about 2 wide that stands on the origin.
float Cloud(vec2 point) {
    float puffs = distance(point, vec2(0.0, 0.32)) - 0.45;
    puffs = min(puffs, distance(point, vec2(-0.48, 0.2)) - 0.32);
    puffs = min(puffs, distance(point, vec2(0.5, 0.18)) - 0.3);
    puffs = min(puffs, distance(vec2(abs(point.x), point.y), vec2(0.85, 0.1)) - 0.17);
    puffs = min(puffs, distance(point, vec2(clamp(point.x, -0.8, 0.8), 0.05)) - 0.15);
    return max(puffs, -0.03 - point.y);
}

void main() {
    vec3 direction = ViewDirection();
    float height = clamp(direction.y / 0.3, 0.0, 1.0);
    vec3 color = mix(uLow.rgb, uHigh.rgb, height * (2.0 - height));

    float around = fract((atan(direction.x, direction.z) + uEye.w * kDrift) / kTurn) * kCloudCount;
    vec3 chance = Scatter(vec3(floor(around), 3.0, 7.0));
    float size = mix(0.07, 0.13, chance.x);
    vec2 center = vec2((chance.y - 0.5) * 0.18, mix(0.05, 0.3, chance.z));
    vec2 point = (vec2((fract(around) - 0.5) * kTurn / kCloudCount, direction.y) - center) / size;
    point.x *= sign(chance.y - 0.5);
    float cover = 1.0 - smoothstep(-0.012, 0.012, Cloud(point));
    float sunny = 1.0 - smoothstep(-0.02, 0.02, Cloud(point + vec2(0.05, -0.14)));
    vec3 cloud = mix(mix(uDetail.rgb, uHigh.rgb, 0.2), uDetail.rgb, sunny);
    oColor = vec4(mix(color, cloud, cover * uDetail.a), 1.0);
}
