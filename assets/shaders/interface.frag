#include "interface_shapes.glsl"

in vec2 vUv;  // for a box: the point, from its middle
in vec4 vColor;
in vec2 vSweepPoint;
flat in vec3 vSweep;
flat in vec4 vShape;  // half size, top radius, bottom radius
flat in vec4 vBands;  // border, lip, rim; then a field's edge or the number of rays
flat in vec4 vBorder;
flat in vec4 vLip;
flat in vec4 vRim;
flat in vec4 vOuter;
flat in float vRayStrength;

uniform sampler2D uTexture;

out vec4 oColor;

vec4 Burst(float pixels) {
    float reach = length(vUv / vShape.xy);
    vec4 color = mix(vColor, vOuter, min(reach, 1.0));
    float wave = sin(atan(vUv.x, vUv.y) * vBands.w);
    float ray = Inside(wave * length(vUv) * pixels / max(vBands.w, 1.0));
    if (vOuter.a > 0.0)
        return mix(color, vec4(1.0), ray * vRayStrength);
    // A burst that fades to nothing is light: it adds more than it covers, or it would turn a dark picture grey.
    return color * (1.0 + ray * vRayStrength * 1.2) * max(1.0 - reach, 0.0) * vec4(1.0, 1.0, 1.0, 0.55);
}

vec4 Box() {
    float pixels = PixelsPerUnit(vUv);
#ifdef RADIAL
    vec4 color = Burst(pixels);
#else
    vec4 color = vColor;
#endif
    bool upper = vUv.y > 0.0;
    float radius = upper ? vShape.z : vShape.w;
    float distance = BoxDistance(vUv, vShape.xy, radius);

    // The lip and the rim are what the box no longer covers when it is moved up or down.
    vec2 moved = vec2(vUv.x, upper ? vUv.y + vBands.z : vUv.y - vBands.y);
    float bare = 1.0 - Inside((BoxDistance(moved, vShape.xy, radius) + vBands.x) * pixels);
    vec4 band = (upper ? vRim : vLip) * bare;
    color = band + color * (1.0 - band.a);

    float within = vBands.x > 0.0 ? Inside((distance + vBands.x) * pixels) : 1.0;
    return mix(vBorder, color, within) * Inside(distance * pixels);
}

void main() {
#if defined(BOX)
    oColor = Box();
#elif defined(FIELD)
    oColor = vColor * FieldCoverage(texture(uTexture, vUv).r, vBands.w, vUv);
#elif defined(BITMAP)
    vec4 texel = texture(uTexture, vUv, -0.5);  // a little sharper than the mipmaps would have it
    oColor = vColor * vec4(texel.rgb, 1.0) * texel.a;
#else
    oColor = vColor;
#endif
#ifdef SWEEP
    oColor *= SweepCoverage(vSweepPoint, vSweep);
#endif
}
