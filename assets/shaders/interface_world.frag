// Widgets in the world.
//   vNormal: a box's half size and radius; or z = -1 for a field, with its edge in x; or z = -2 for a bitmap.
//   vCustom: the point from the sweep's middle; then the share swept, plus twice a ring's width in whole units.
#include "surface.glsl"
#include "interface_shapes.glsl"

void main() {
    float ring = floor(vCustom.z / 2.0 + 0.001);
    float swept = vCustom.z - 2.0 * ring;
    float angle = swept * 6.28319;
    float sweep = SweepCoverage(vCustom.xy, vec3(-cos(angle), sin(angle), step(0.5, swept)));

    float pixels = PixelsPerUnit(vUv);
    float distance = BoxDistance(vUv, vNormal.xy, vNormal.z);
    float box = Inside(distance * pixels) * (ring > 0.0 ? Inside(-(distance + ring) * pixels) : 1.0);
    vec4 texel = Texel();
    float field = FieldCoverage(texel.r, vNormal.x, vUv);

    vec4 color = vColor * (vNormal.z < -1.5 ? texel : vec4(1.0, 1.0, 1.0, vNormal.z < -0.5 ? field : box));
    Output(color.rgb, color.a * (swept < 0.999 ? sweep : 1.0));
}
