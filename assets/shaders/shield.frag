// An energy bubble: clear in the middle, bright at the rim, with bands that climb it. Wear reddens it and opens gaps.
#include "surface.glsl"

uniform float damageRate;

const vec3 kWornColor = vec3(1.0, 0.3, 0.25);

void main() {
    vec3 normal = normalize(vNormal);
    float seconds = uEye.w;
    float edge = 1.0 - abs(dot(normal, normalize(uEye.xyz - vWorld)));
    float rim = smoothstep(0.6, 0.66, edge);
    float bands = smoothstep(0.8, 0.9, sin(normal.y * 14.0 - seconds * 4.0));
    vec3 ripple = sin(normal * 9.0 + normal.yzx * 5.0 + seconds * 1.5);
    float patches = 0.5 + (ripple.x + ripple.y + ripple.z) / 6.0;
    float whole = smoothstep(0.0, 0.04, patches - damageRate * 0.6 + 0.04);

    vec3 color = mix(vColor.rgb, kWornColor, smoothstep(0.3, 0.9, damageRate));
    color = mix(color, vec3(1.0), 0.45 * rim + 0.3 * bands);
    Output(color, vColor.a * max((0.16 + 0.5 * edge + 0.15 * bands) * whole, 0.85 * rim));
}
